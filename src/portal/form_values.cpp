/*
 * Checks the texts a supplier typed and turns them into the JSON that the save routine takes. Two
 * fixed tables describe the fields; firstFault and the JSON builders walk the same tables and put
 * each text through checkValue, so both apply the same rules. The builders drop the error that
 * checkValue reports, so firstFault must have found nothing before termsJson or itemsJson is
 * called. Numbers stay texts throughout, which spares decimals any rounding.
 */
#include "form_values.h"

#include "utf8/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace portal {

namespace {

// Counts the digits before the separator, leading zeros included, so the 13 digits of
// 0000000000001 are refused.
constexpr std::size_t kMaxIntegerDigits = 12;

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// False for an empty text, which checkNumber and firstFault rely on to refuse an empty whole part,
// fraction or id. The unsigned char matters because isdigit is undefined for other negative values
// than EOF.
bool digits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string fault(const FieldSpec& spec, const std::string& reason) { return std::string(spec.label) + ": " + reason; }

// The Choice and Text cases write error only on a fault, so the caller must pass it in empty. They
// return the value even with a fault, so error alone tells whether the text was accepted.
std::optional<std::string> checkValue(const std::string& text, const FieldSpec& spec, std::string& error)
{
    switch (spec.kind) {
    case FieldKind::Number: {
        Checked c = checkNumber(text, spec);
        error = c.error;
        return c.value;
    }
    case FieldKind::Date: {
        Checked c = checkDate(text, spec);
        error = c.error;
        return c.value;
    }
    case FieldKind::Choice: {
        const std::string value = trimmed(text);
        if (!value.empty() && !digits(value) && value != "P" && value != "V")
            error = fault(spec, "opção inválida.");
        return value.empty() ? std::nullopt : std::optional(value);
    }
    case FieldKind::Text: {
        // Counted as the column counts: in characters, which a text that is not UTF-8 (or holds a
        // NUL, which no text column takes) does not have.
        const std::optional<std::size_t> characters = utf8::length(text);
        if (!characters || text.find('\0') != std::string::npos)
            error = fault(spec, "o texto contém caracteres inválidos.");
        else if (*characters > spec.maxLength)
            error = fault(spec, "no máximo " + std::to_string(spec.maxLength) + " caracteres.");
        // Not trimmed, unlike the other kinds: a text of blanks is kept and only a zero-length one
        // becomes null.
        return text.empty() ? std::nullopt : std::optional(text);
    }
    }
    return std::nullopt;
}

std::string value(const std::map<std::string, std::string>& values, const char* name)
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

// {"name": value, ...} of the checked values; an empty number box stores 0 when its column
// takes no null.
std::string object(const std::vector<FieldSpec>& specs, const std::map<std::string, std::string>& values,
                   const std::string& first = {})
{
    // The brace alone is one character, so the size test below adds a comma as soon as first or an
    // earlier field is there.
    std::string json = "{" + first;
    for (const FieldSpec& spec : specs) {
        std::string error;
        std::optional<std::string> checked = checkValue(value(values, spec.name), spec, error);
        if (!checked && spec.zeroWhenEmpty)
            checked = "0";
        if (json.size() > 1)
            json += ",";
        json += jsonString(spec.name) + ":" + (checked ? jsonString(*checked) : "null");
    }
    return json + "}";
}

}  // namespace

// The order here is that of the boxes on the page, of the checks and of the JSON keys. After the
// kind come decimals, maxLength and zeroWhenEmpty: 4, 0, true takes up to four decimals and stores
// 0 for an empty box, while an empty prazo_entrega is stored as null.
const std::vector<FieldSpec>& itemFields()
{
    static const std::vector<FieldSpec> fields = {
        {"quantidade_compra", "Quantidade ofertada", FieldKind::Number, 4, 0, true},
        {"valor_unitario", "Preço unitário", FieldKind::Number, 5, 0, true},
        {"tipo_imposto", "Impostos em", FieldKind::Choice},
        {"percentual_icms", "ICMS", FieldKind::Number, 2, 0, true},
        {"valor_imposto", "IPI", FieldKind::Number, 2, 0, true},
        {"valor_icms_st", "ICMS ST (valor)", FieldKind::Number, 2, 0, true},
        {"valor_desconto", "Desconto (valor)", FieldKind::Number, 2, 0, true},
        {"valor_acrescimo", "Acréscimo (valor)", FieldKind::Number, 2, 0, true},
        {"marca", "Marca", FieldKind::Text, 0, 100},
        {"prazo_entrega", "Prazo de entrega do item (dias)", FieldKind::Number, 0},
    };
    return fields;
}

// No term sets zeroWhenEmpty, so an empty one is stored as null. The items have a prazo_entrega
// too, but theirs is posted with the item id appended.
const std::vector<FieldSpec>& termFields()
{
    static const std::vector<FieldSpec> fields = {
        {"prazo_entrega", "Prazo de entrega (dias)", FieldKind::Number, 0},
        {"data_validade", "Validade da proposta", FieldKind::Date},
        {"id_condicao_pagamento_compra", "Condição de pagamento", FieldKind::Choice},
        {"observacao_fornecedor", "Observações", FieldKind::Text, 0, 4000},
    };
    return fields;
}

// The first comma or point is the decimal separator. With two decimals allowed, "1234,5" splits
// into 1234 and 5 and gives "1234.5", while "1.234,50" leaves the fraction "234,50", which is not
// all digits, and is refused.
Checked checkNumber(const std::string& typed, const FieldSpec& spec)
{
    const std::string text = trimmed(typed);
    if (text.empty())
        return {};
    if (text.front() == '-' && text.size() > 1)
        return {std::nullopt, fault(spec, "não pode ser negativo.")};
    const auto separator = text.find_first_of(",.");
    const std::string whole = text.substr(0, separator);
    const std::string fraction = separator == std::string::npos ? std::string() : text.substr(separator + 1);
    // A separator needs digits after it, so "12," is refused.
    const bool fractionOk = separator == std::string::npos || digits(fraction);
    if (!digits(whole) || !fractionOk || whole.size() > kMaxIntegerDigits)
        return {std::nullopt, fault(spec, spec.decimals == 0 ? "informe um número inteiro." : "informe um número (por exemplo 12,50).")};
    if (fraction.size() > static_cast<std::size_t>(spec.decimals))
        return {std::nullopt, fault(spec, spec.decimals == 0 ? "informe um número inteiro."
                                                             : "no máximo " + std::to_string(spec.decimals) + " casas decimais.")};
    return {fraction.empty() ? whole : whole + "." + fraction, {}};
}

Checked checkDate(const std::string& typed, const FieldSpec& spec)
{
    const std::string text = trimmed(typed);
    if (text.empty())
        return {};
    int year = 0, month = 0, day = 0;
    char end = 0;
    // The trailing %c catches leftovers: with one more character sscanf returns 4 instead of 3.
    // The length test refuses short forms such as 2024-1-5.
    const bool iso = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) == 3 && text.size() == 10;
    // The failed first scan may have set year (to 31 for 31/12/2024); a match here overwrites all
    // three numbers.
    const bool brazilian = !iso && std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &day, &month, &year, &end) == 3 && text.size() == 10;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month's range must be tested before it indexes kDays. The table gives February 29 days
    // and the last test narrows that: 29/02/2024 passes, 29/02/2023 does not.
    const bool valid = (iso || brazilian) && year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
                       && day <= kDays[month - 1] && (month != 2 || day <= 28 || leap);
    if (!valid)
        return {std::nullopt, fault(spec, "data inválida (use dd/mm/aaaa).")};
    char iso8601[32];
    std::snprintf(iso8601, sizeof iso8601, "%04d-%02d-%02d", year, month, day);
    return {std::string(iso8601), {}};
}

// Terms are checked before items. For a form with a fault the post handler calls this twice: first
// only to learn that there is one, while material is still empty, then after nameItems has filled
// it in for the message.
std::optional<std::string> firstFault(const FormInput& form)
{
    std::string error;
    for (const FieldSpec& spec : termFields())
        if (checkValue(value(form.terms, spec.name), spec, error); !error.empty())
            return error;
    for (const FormItem& item : form.items) {
        if (!digits(item.id))
            return std::string("O item informado não pertence a esta cotação.");
        for (const FieldSpec& spec : itemFields())
            if (checkValue(value(item.values, spec.name), spec, error); !error.empty())
                return item.material + " - " + error;
    }
    return std::nullopt;
}

std::string termsJson(const FormInput& form) { return object(termFields(), form.terms); }

std::string itemsJson(const FormInput& form)
{
    std::string json = "[";
    for (const FormItem& item : form.items) {
        if (json.size() > 1)
            json += ",";
        // The id goes in as a ready-made first member, as in
        // {"id_cotacao_compra_material":"7","quantidade_compra":"2", and so on.
        json += object(itemFields(), item.values, jsonString("id_cotacao_compra_material") + ":" + jsonString(item.id));
    }
    return json + "]";
}

std::string jsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            // Where char is signed, the bytes of an accented letter are negative; without the cast
            // they would count as control characters and be escaped one by one.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

}  // namespace portal
