#pragma once

#include "demo_fixture.h"
#include "portal_process.h"
#include "quotation/cotacao_compra.h"

#include <httplib.h>

#include <QString>
#include <memory>

namespace portaltest {

// The demo data with the real portal running: company 1 uses the portal, whose addresses are in
// its material parameters; participant 3 of process 2026/2 (supplier 5, open, four materials)
// answers through the web.
class PortalTest : public DemoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The supplier's link, asked of the portal by the process list as the map asks it.
    QString linkDoModulo();
    // A token for a participant, asked of the portal's token address as the module asks it.
    std::string tokenDoPortal(const QString& idParticipante);
    // The token at the end of a link.
    static std::string tokenOf(const QString& link) { return link.section(QLatin1Char('/'), -1).toStdString(); }

    // A client of the portal (no redirects followed; a minute for the largest saves).
    httplib::Client cliente() const;
    // Posts the page's form of a token with the given fields (the CSRF field is taken from the page).
    httplib::Result posta(const std::string& token, httplib::Params campos);

    // An item of participant 3 and one of participant 2 of the same process.
    QString itemProprio();
    QString itemDeOutro();
    // The item rows and the log of the process, as text, to compare before and after.
    QString estadoGravado();

    QString participante;  // participant 3
    QString outroParticipante;  // participant 2 (closed, e-mail)
    std::unique_ptr<PortalProcess> portal;
};

}  // namespace portaltest
