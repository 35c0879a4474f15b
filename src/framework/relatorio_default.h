#pragma once

#include "platform/report/report.h"

namespace report {
class Image;
class Label;
class Line;
class SystemData;
}  // namespace report

// The frame of the module's printed reports: A4 portrait inside 10-mm margins; a page header
// with the company logo, the title at the right and a rule; a page footer with a line on top,
// the system's name, the print date and time, and the page number at the right.
class TF_Relatorio_Default : public report::Report {
public:
    TF_Relatorio_Default();
    virtual ~TF_Relatorio_Default() = default;

    report::Image* QRImage1;  // the company logo; hide it to print none
    report::Label* QRLabel1;  // the title
    report::SystemData* QRSysData1;  // print date and time
    report::SystemData* QRSysData2;  // page number

    // Runs before the page header prints: the first time in this report it puts the company's
    // logo into QRImage1 (when shown); without one, or on an error, the picture stays empty.
    void F_Relatorio_DefaultBeforePrint();

    // Turns the page to landscape (once): the print date, the page number and their captions
    // move 328 units to the right, the title and the rules widen to the new page width.
    void viraPaisagem();

protected:
    explicit TF_Relatorio_Default(const QString& nomeSistema);

private:
    report::Label* emissao_;
    report::Label* pagina_;
    report::Line* reguaCabecalho_;
    report::Line* reguaRodape_;
    bool logotipoCarregado_ = false;
};
