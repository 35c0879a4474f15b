#pragma once

// The fields every participant has in a row of the quotation map, in the order the map's columns
// follow: the item column (CM: the item row, CF: the participant) under the stem the map names
// it by ("valor_unitario_" + k), and the value shown where the participant has no item row for
// the material ("null" or "0").
struct CampoFornecedor {
    const char* nome;
    const char* coluna;
    const char* vazio;
};

// The total in the company currency: the total itself when the quotation has one currency,
// else times the participant's currency value on the process opening date, to the cent.
inline constexpr const char* kValorTotalConvertido =
    "case :converter when 'N' then CM.valor_total else round((CM.valor_total * CF.valor_indice), 2) end";

inline constexpr CampoFornecedor kCamposFornecedor[] = {
    {"unidade_compra_", "CM.codigo_unidade_medida", "null"},
    {"quantidade_", "CM.quantidade", "0"},
    {"quantidade_compra_", "CM.quantidade_compra", "0"},
    {"valor_unitario_", "CM.valor_unitario", "0"},
    {"tipo_imposto_", "case CM.tipo_imposto when 'P' then '%' else '$' end", "null"},
    {"valor_imposto_", "CM.valor_imposto", "0"},
    {"percentual_icms_", "CM.percentual_icms", "0"},
    {"valor_acrescimo_", "CM.valor_acrescimo", "0"},
    {"valor_desconto_", "CM.valor_desconto", "0"},
    {"valor_icms_st_", "CM.valor_icms_st", "0"},
    {"valor_total_", "CM.valor_total", "0"},
    {"valor_total_convertido_", kValorTotalConvertido, "0"},
    {"encerrada_", "CF.encerrada", "null"},
    {"prazo_entrega_", "CM.prazo_entrega", "0"},
    {"marca_", "CM.marca", "null"},
    {"vencedor_", "CM.vencedor", "0"},
    // Computed per item by the item statement; empty (no distance) without an item row.
    {"percentual_menor_valor_", nullptr, "null"},
};
