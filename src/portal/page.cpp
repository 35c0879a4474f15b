/*
 * Builds the portal's HTML pages and their style sheet as strings. Each page starts with head,
 * which leaves body and main open, and ends with kTail, which closes them. quotationPage walks the
 * field tables of form_values and has field draw one box per entry, under the names that the
 * server's post handler looks up again. Data arrives as plain text and goes through escaped where
 * it joins the markup, so callers must not escape it beforehand.
 */
#include "page.h"

#include "form_values.h"
#include "utf8/utf8.h"

namespace portal {

namespace {

std::string head(const std::string& title)
{
    // The server's Content-Security-Policy admits styles from its own origin only, so inline
    // styles would have no effect; new rules belong in styleSheet.
    return "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<meta name=\"referrer\" content=\"same-origin\">"
           "<title>" + escaped(title) + "</title><link rel=\"stylesheet\" href=\"/estilo.css\"></head><body><main>";
}

const char* const kTail = "</main></body></html>\n";

// Only number boxes get the comma: a point typed in a text, such as a brand, must stay.
std::string shown(const FieldSpec& spec, const std::string& value)
{
    return spec.kind == FieldKind::Number ? decimalComma(value) : value;
}

// One labelled box of the form; fieldName is the name it posts under.
std::string field(const FieldSpec& spec, const std::string& fieldName, const std::string& value, bool locked,
                  const Quotation& quotation)
{
    const std::string id = escaped(fieldName);
    std::string html = "<label for=\"" + id + "\">" + escaped(spec.label) + "</label>";
    // Browsers do not post disabled boxes, so a locked page shows its values without offering them
    // for a save.
    const std::string disabled = locked ? " disabled" : "";
    switch (spec.kind) {
    case FieldKind::Number:
        // A text box with a keypad hint, so a comma reaches checkNumber as it was typed.
        html += "<input id=\"" + id + "\" name=\"" + id + "\" inputmode=\"decimal\" autocomplete=\"off\" value=\""
                + escaped(shown(spec, value)) + "\"" + disabled + ">";
        break;
    case FieldKind::Date:
        // A date box takes its value as yyyy-mm-dd, the form checkDate produces; browsers show it
        // empty for another form.
        html += "<input id=\"" + id + "\" name=\"" + id + "\" type=\"date\" value=\"" + escaped(value) + "\"" + disabled + ">";
        break;
    case FieldKind::Choice: {
        std::vector<std::pair<std::string, std::string>> options;
        // This choice has fixed options, and any other one lists the quotation's conditions, so a
        // new Choice field needs its own branch here. There is no empty option: with nothing
        // stored, the browser preselects the first, P.
        if (std::string(spec.name) == "tipo_imposto")
            options = {{"P", "% (percentual)"}, {"V", "R$ (valor)"}};
        else {
            // The empty key matches an empty stored value and is posted as an empty text, which
            // checkValue turns into null.
            options = {{"", "Escolha..."}};
            options.insert(options.end(), quotation.conditions.begin(), quotation.conditions.end());
        }
        html += "<select id=\"" + id + "\" name=\"" + id + "\"" + disabled + ">";
        for (const auto& [key, text] : options)
            html += "<option value=\"" + escaped(key) + "\"" + (key == value ? " selected" : "") + ">" + escaped(text) + "</option>";
        html += "</select>";
        break;
    }
    case FieldKind::Text:
        // With the present tables, observacao_fornecedor (4000) gets the large box and marca (100)
        // a single line.
        if (spec.maxLength > 200)
            html += "<textarea id=\"" + id + "\" name=\"" + id + "\" maxlength=\"" + std::to_string(spec.maxLength) + "\""
                    + disabled + ">" + escaped(value) + "</textarea>";
        else
            html += "<input id=\"" + id + "\" name=\"" + id + "\" maxlength=\"" + std::to_string(spec.maxLength)
                    + "\" value=\"" + escaped(value) + "\"" + disabled + ">";
        break;
    }
    return "<div class=\"campo\">" + html + "</div>";
}

// A name without a stored value gives an empty box.
std::string value(const std::map<std::string, std::string>& values, const char* name)
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::string quotationPage(const Quotation& q, const Notice& notice, const std::string& formKey)
{
    // Either flag disables the boxes and leaves out the buttons.
    const bool locked = q.encerrada || q.finalizada;
    // Passed unescaped because head escapes the title itself.
    std::string html = head("Cotação " + q.processo);
    html += "<header><h1>Cotação de preços</h1><p>Processo <strong id=\"processo\">" + escaped(q.processo) + "</strong>";
    if (!q.descricao.empty())
        html += " &ndash; " + escaped(q.descricao);
    html += "</p><p>Comprador: " + escaped(q.empresa) + "</p><p>Fornecedor: <strong id=\"fornecedor\">" + escaped(q.fornecedor)
            + "</strong></p></header>";
    if (notice.kind != Notice::Kind::None)
        html += std::string("<p id=\"aviso\" role=\"alert\" class=\"") + (notice.kind == Notice::Kind::Error ? "erro" : "feito")
                + "\">" + escaped(notice.text) + "</p>";
    // Finished is tested first, so a quotation that is both finished and closed shows the finished
    // message.
    if (q.finalizada)
        html += "<p id=\"situacao\" class=\"feito\">Cotação finalizada: os valores foram enviados ao comprador.</p>";
    else if (q.encerrada)
        html += "<p id=\"situacao\" class=\"erro\">Esta cotação foi encerrada pelo comprador e não pode mais ser alterada.</p>";

    // Without an action the form posts to the page's own address, which carries the token; the
    // server compares csrf with the key it derives from that token.
    html += "<form method=\"post\" autocomplete=\"off\"><input type=\"hidden\" name=\"csrf\" value=\"" + escaped(formKey) + "\">";
    for (const QuotationItem& item : q.items) {
        // The hidden item box is how the server learns which items were sent: it reads these ids
        // first and then looks for each item's fields by name and id.
        html += "<section class=\"item\" id=\"item_" + escaped(item.id) + "\"><h2>" + escaped(item.material) + "</h2>"
                + "<p class=\"pedido\">Quantidade solicitada: <strong>" + escaped(decimalComma(item.quantidade)) + " "
                + escaped(item.unidade) + "</strong></p><input type=\"hidden\" name=\"item\" value=\"" + escaped(item.id)
                + "\"><div class=\"campos\">";
        // The id keeps the items' boxes apart: marca of item 7 is posted as marca_7.
        for (const FieldSpec& spec : itemFields())
            html += field(spec, std::string(spec.name) + "_" + item.id, value(item.values, spec.name), locked, q);
        // Totals are those read with the quotation. After a refusal keepTyped puts the typed texts
        // back into the boxes but leaves the totals alone.
        html += "</div><p class=\"total-item\">Total do item: <strong id=\"total_" + escaped(item.id) + "\">" + escaped(q.cifra)
                + " " + escaped(money(item.total)) + "</strong></p></section>";
    }
    html += "<section class=\"termos\"><h2>Condições da proposta</h2><div class=\"campos\">";
    for (const FieldSpec& spec : termFields())
        html += field(spec, spec.name, value(q.terms, spec.name), locked, q);
    html += "</div></section><p class=\"total\">Total da cotação: <strong id=\"total\">" + escaped(q.cifra) + " "
            + escaped(money(q.total)) + "</strong></p>";
    // The order of the buttons matters: Enter in a box submits with the first one, so it saves a
    // draft and does not finish the quotation. The server finishes only when acao is "finalizar".
    if (!locked)
        html += "<p class=\"acoes\"><button type=\"submit\" name=\"acao\" value=\"salvar\" id=\"salvar\">Salvar</button>"
                "<button type=\"submit\" name=\"acao\" value=\"finalizar\" id=\"finalizar\">Finalizar</button></p>"
                "<p class=\"dica\">\"Salvar\" guarda um rascunho que pode ser alterado depois. \"Finalizar\" envia os "
                "valores ao comprador: depois disso a cotação não pode mais ser alterada. Use vírgula para os decimais.</p>";
    return html + "</form>" + kTail;
}

std::string fixedLinkPage()
{
    const std::string title = "Portal de cotações";
    return head(title) + "<h1>" + escaped(title) + "</h1><section class=\"termos\" id=\"link-fixo\"><p>"
           + escaped("Para informar seus preços, abra o link pessoal que veio no convite de cotação: ele leva direto à "
                     "cotação da sua empresa.")
           + "</p><p>"
           + escaped("Recebeu o convite por e-mail com a proposta em anexo (PDF ou planilha)? Preencha a proposta e "
                     "responda ao comprador no e-mail que consta no convite.")
           + "</p><p>"
           + escaped("Sem o link, ou com um link expirado? Peça um novo convite ao comprador.") + "</p></section>" + kTail;
}

std::string messagePage(const std::string& title, const std::string& text)
{
    return head(title) + "<h1>" + escaped(title) + "</h1><p id=\"aviso\" role=\"alert\" class=\"erro\">" + escaped(text) + "</p>" + kTail;
}

// Built on the first call and kept for the life of the process. The class names and ids must match
// the markup above. The server lets browsers cache the sheet for an hour, so a change may show
// late.
const std::string& styleSheet()
{
    static const std::string css =
        "*{box-sizing:border-box}body{font-family:system-ui,sans-serif;margin:0;background:#f4f6f8;color:#1d2733}"
        "main{max-width:72rem;margin:0 auto;padding:1rem}"
        "h1{font-size:1.4rem;margin:.2rem 0}h2{font-size:1.1rem;margin:0 0 .4rem}"
        "header p{margin:.2rem 0}"
        ".item,.termos{background:#fff;border:1px solid #d5dbe1;border-radius:6px;padding:.8rem;margin:.8rem 0}"
        ".campos{display:grid;grid-template-columns:repeat(auto-fill,minmax(10rem,1fr));gap:.6rem}"
        ".campo{display:flex;flex-direction:column}label{font-size:.85rem;margin-bottom:.2rem}"
        "input,select,textarea{font:inherit;width:100%;padding:.45rem;border:1px solid #9aa7b3;border-radius:4px;min-width:0}"
        "textarea{min-height:4rem}"
        ".erro{background:#fde8e8;border:1px solid #d33;padding:.6rem;border-radius:4px}"
        ".feito{background:#e6f6e6;border:1px solid #393;padding:.6rem;border-radius:4px}"
        ".total{font-size:1.2rem}.acoes{display:flex;gap:.8rem;flex-wrap:wrap}"
        "button{font:inherit;padding:.7rem 1.4rem;border-radius:4px;border:1px solid #245;background:#fff;cursor:pointer}"
        "#finalizar{background:#245;color:#fff}.dica{font-size:.85rem;color:#4a5663}"
        "@media (max-width:40rem){.campos{grid-template-columns:repeat(2,minmax(0,1fr))}main{padding:.5rem}}\n";
    return css;
}

// One pass, so the ampersands it adds are not escaped again; a second call would turn &amp; into
// &amp;amp; and show the entity on the page. Both kinds of quotes are replaced, so the result also
// fits inside a quoted attribute.
std::string escaped(const std::string& text)
{
    std::string html;
    html.reserve(text.size());
    for (const char c : utf8::repaired(text)) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        case '\'': html += "&#39;"; break;
        default: html += c;
        }
    }
    return html;
}

std::string decimalComma(const std::string& decimal)
{
    std::string text = decimal;
    // A text that already has a comma is left as typed: "1.234,50" stays, while "1234.5" becomes
    // "1234,5".
    if (const auto point = text.find('.'); point != std::string::npos && text.find(',') == std::string::npos)
        text[point] = ',';
    return text;
}

std::string money(const std::string& decimal)
{
    std::string whole = decimal.substr(0, decimal.find('.'));
    std::string cents = decimal.find('.') == std::string::npos ? "" : decimal.substr(decimal.find('.') + 1);
    // Padded and then cut, not rounded: "5" becomes "500" and then "50", no decimals give "00",
    // and "349" gives "34".
    cents = (cents + "00").substr(0, 2);
    // The sign comes off before grouping and returns at the end; left in, "-123456" would get a
    // point right after the minus.
    const bool negative = !whole.empty() && whole.front() == '-';
    if (negative)
        whole.erase(0, 1);
    // An empty text thus shows as 0,00 and ".5" as 0,50.
    if (whole.empty())
        whole = "0";
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // a point at 4, then at 1, and becomes 1.234.567. The index is signed because it ends at or
    // below zero.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ".");
    return (negative ? "-" : "") + whole + "," + cents;
}

}  // namespace portal
