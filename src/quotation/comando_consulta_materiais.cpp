#include "comando_consulta_materiais.h"

// Four levels, from the inside out:
//   V   one row per material of the process: every participant field as an array whose element
//       k is the value of the participant at position k (the pivot by position), the first
//       winner position and the ideal value;
//   X   one row per request of the process, with its material's V row;
//   UC  the last purchase of each material, when the supplier of its last invoice quotes it here;
//   the outer level, one row per material, with participant k's fields taken from element k
//   and the distance of each converted total from the ideal value.
// Two sets are read once, ahead: the participants with their currency's value (one rate per
// participant, not per item) and the last invoice of each material. The pivot reads each item
// row once, so the work grows with participants x materials.

namespace {

// A participant field: the item column, or the empty value where the participant has no item
// row for the material. Level V names the array by the field's stem, the outer level names
// element k stem + k ("valor_unitario_3").
struct CampoFornecedor {
    const char* nome;
    const char* coluna;
    const char* vazio;
};

// The total in the company currency: the total itself when the quotation has one currency,
// else times the participant's currency value on the process opening date, to the cent.
const char* const kValorTotalConvertido =
    "case :converter when 'N' then CM.valor_total else round((CM.valor_total * CF.valor_indice), 2) end";

const CampoFornecedor kCamposFornecedor[] = {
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
};

// The select list of one level: items separated by commas, each item one or more lines.
class ListaSelecao {
public:
    void add(const QString& item) { add(QStringList{item}); }
    void add(const QStringList& linhas)
    {
        if (!linhas_.isEmpty())
            linhas_.last() += QLatin1Char(',');
        linhas_ += linhas;
    }
    // The list under "select ".
    QStringList select() const
    {
        QStringList linhas;
        for (const QString& linha : linhas_)
            linhas << (linhas.isEmpty() ? QStringLiteral("select ") : QStringLiteral("       ")) + linha;
        return linhas;
    }

private:
    QStringList linhas_;
};

QStringList recuado(const QString& recuo, const QStringList& linhas)
{
    QStringList resultado;
    for (const QString& linha : linhas)
        resultado << recuo + linha;
    return resultado;
}

// The participants at their positions, with the value of their currency on the opening date
// (computed once per participant, not per item).
const QStringList kParticipantes{
    QStringLiteral("participante as materialized ("),
    QStringLiteral("  select CF.id_cotacao_compra_fornecedor, CF.ordem, CF.encerrada,"),
    QStringLiteral("         case :converter when 'N' then 1"),
    QStringLiteral("           else kolmo_fin.valor_indice(CF.codigo_moeda, :data_base) end valor_indice"),
    QStringLiteral("    from kolmo_mat.cotacao_compra_fornecedor CF"),
    QStringLiteral("    join kolmo_mat.cotacao_compra C"),
    QStringLiteral("      on C.id_cotacao_compra = CF.id_cotacao_compra"),
    QStringLiteral("   where C.ano_processo = :ano_processo"),
    QStringLiteral("     and C.numero_processo = :numero_processo)"),
};

// The last invoice of each material of the process: latest entry date, then highest sequence.
const QStringList kUltimaNota{
    QStringLiteral("ultima_nota as materialized ("),
    QStringLiteral("  select Q.codigo_material, U.sequencial_nota_entrada, U.codigo_fornecedor, U.data_entrada"),
    QStringLiteral("    from (select distinct S.codigo_material"),
    QStringLiteral("            from kolmo_mat.solicitacao_compra S"),
    QStringLiteral("           where S.ano_processo = :ano_processo"),
    QStringLiteral("             and S.numero_processo = :numero_processo) Q"),
    QStringLiteral("   cross join lateral (select N.sequencial_nota_entrada, N.codigo_fornecedor, N.data_entrada"),
    QStringLiteral("                         from kolmo_mat.item_entrada NI"),
    QStringLiteral("                         join kolmo_mat.nota_entrada N"),
    QStringLiteral("                           on N.sequencial_nota_entrada = NI.sequencial_nota_entrada"),
    QStringLiteral("                        where NI.codigo_material = Q.codigo_material"),
    QStringLiteral("                        order by N.data_entrada desc, N.sequencial_nota_entrada desc"),
    QStringLiteral("                        limit 1) U)"),
};

// The WITH clause: the participants (n > 0) and the last invoices.
QStringList conjuntosLidosAntes(int n)
{
    QStringList linhas;
    const auto junta = [&linhas](const QStringList& conjunto) {
        for (const QString& linha : conjunto)
            linhas << (linhas.isEmpty() ? QStringLiteral("with ") : QStringLiteral("     ")) + linha;
    };
    if (n > 0) {
        junta(kParticipantes);
        linhas.last() += QLatin1Char(',');
    }
    junta(kUltimaNota);
    return linhas;
}

// Level V, for n > 0 participants.
QStringList nivelV(int n)
{
    ListaSelecao lista;
    lista.add(QStringLiteral("MP.codigo_material"));
    for (const CampoFornecedor& c : kCamposFornecedor)
        lista.add(QStringLiteral("array_agg(case when CM.codigo_material is null then %1 else %2 end order by P.ordem) %3")
                      .arg(QLatin1String(c.vazio), QLatin1String(c.coluna), QLatin1String(c.nome)));
    lista.add(QStringLiteral("nvl(min(P.ordem) filter (where CM.vencedor = 1), 0) vencedor"));
    lista.add(QStringLiteral("nvl(min(%1) filter (where %1 <> 0), 0) menor_valor").arg(QLatin1String(kValorTotalConvertido)));
    return lista.select()
           + QStringList{
               QStringLiteral("  from (select distinct S.codigo_material"),
               QStringLiteral("          from kolmo_mat.solicitacao_compra S"),
               QStringLiteral("         where S.ano_processo = :ano_processo"),
               QStringLiteral("           and S.numero_processo = :numero_processo) MP"),
               QStringLiteral(" cross join generate_series(1, %1) P (ordem)").arg(n),
               QStringLiteral("  left join participante CF"),
               QStringLiteral("    on CF.ordem = P.ordem"),
               QStringLiteral("  left join kolmo_mat.cotacao_compra_material CM"),
               QStringLiteral("    on CM.id_cotacao_compra_fornecedor = CF.id_cotacao_compra_fornecedor"),
               QStringLiteral("   and CM.codigo_material = MP.codigo_material"),
               QStringLiteral(" group by MP.codigo_material"),
           };
}

// Level X.
QStringList nivelX(int n)
{
    const QString unidadeCotacao = QStringLiteral(
        "kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(C.id_cotacao_compra, S.codigo_material, "
        "S.codigo_unidade_medida)");
    ListaSelecao lista;
    lista.add(QStringLiteral("S.codigo_material"));
    lista.add(QStringLiteral("substr(M.nome, 1, 250) nome_material"));
    lista.add(QStringLiteral("S.quantidade quantidade_solicitacao"));
    lista.add({QStringLiteral("case kolmo_mat.f_fator_conversao_compra(S.codigo_material, %1)").arg(unidadeCotacao),
               QStringLiteral("  when 1 then S.quantidade"),
               QStringLiteral("  else S.quantidade / kolmo_mat.f_fator_conversao_compra(S.codigo_material, S.codigo_unidade_medida)"),
               QStringLiteral("end qtde_convertida_solicitacao")});
    lista.add(QStringLiteral("S.marca marca_solicitacao"));
    lista.add(unidadeCotacao + QStringLiteral(" codigo_unidade_medida"));
    lista.add(QStringLiteral("M.id_tipo_material_brc"));
    lista.add(QStringLiteral("B.descricao desc_tipo_material_brc"));
    if (n == 0) {
        lista.add(QStringLiteral("0 vencedor"));
        lista.add(QStringLiteral("0 menor_valor"));
    } else {
        for (const CampoFornecedor& c : kCamposFornecedor)
            lista.add(QStringLiteral("V.") + QLatin1String(c.nome));
        lista.add(QStringLiteral("V.vencedor"));
        lista.add(QStringLiteral("V.menor_valor"));
    }

    QStringList linhas = lista.select();
    linhas << QStringLiteral("  from kolmo_mat.solicitacao_compra S")
           << QStringLiteral("  join kolmo_mat.material M")
           << QStringLiteral("    on M.codigo_material = S.codigo_material")
           << QStringLiteral("  left join kolmo_mat.brc_tipo_material B")
           << QStringLiteral("    on B.id_tipo_material_brc = M.id_tipo_material_brc")
           << QStringLiteral("  left join kolmo_mat.cotacao_compra C")
           << QStringLiteral("    on C.ano_processo = S.ano_processo")
           << QStringLiteral("   and C.numero_processo = S.numero_processo");
    if (n > 0) {
        linhas << QStringLiteral("  left join (");
        linhas += recuado(QStringLiteral("             "), nivelV(n));
        linhas << QStringLiteral("            ) V") << QStringLiteral("    on V.codigo_material = S.codigo_material");
    }
    linhas << QStringLiteral(" where S.ano_processo = :ano_processo")
           << QStringLiteral("   and S.numero_processo = :numero_processo");
    return linhas;
}

// Level UC: the lines of the material's last invoice, when its supplier quotes the material here.
const QStringList kNivelUC{
    QStringLiteral("select U.codigo_material,"),
    QStringLiteral("       max(F.razao_social) fornecedor_ultima_compra,"),
    QStringLiteral("       max(I.valor_total / case I.quantidade when 0 then 1 else I.quantidade end) valor_ultima_compra,"),
    QStringLiteral("       max(U.data_entrada) data_ultima_compra"),
    QStringLiteral("  from ultima_nota U"),
    QStringLiteral("  join kolmo_mat.item_entrada I"),
    QStringLiteral("    on I.sequencial_nota_entrada = U.sequencial_nota_entrada"),
    QStringLiteral("   and I.codigo_material = U.codigo_material"),
    QStringLiteral("  join kolmo_mat.fornecedor F"),
    QStringLiteral("    on F.codigo_fornecedor = U.codigo_fornecedor"),
    QStringLiteral(" where exists (select 1"),
    QStringLiteral("                 from kolmo_mat.cotacao_compra C"),
    QStringLiteral("                 join kolmo_mat.cotacao_compra_fornecedor CF"),
    QStringLiteral("                   on CF.id_cotacao_compra = C.id_cotacao_compra"),
    QStringLiteral("                 join kolmo_mat.cotacao_compra_material CM"),
    QStringLiteral("                   on CM.id_cotacao_compra_fornecedor = CF.id_cotacao_compra_fornecedor"),
    QStringLiteral("                where C.ano_processo = :ano_processo"),
    QStringLiteral("                  and C.numero_processo = :numero_processo"),
    QStringLiteral("                  and CF.codigo_fornecedor = U.codigo_fornecedor"),
    QStringLiteral("                  and CM.codigo_material = U.codigo_material)"),
    QStringLiteral(" group by U.codigo_material"),
};

// Participant k's distance from the ideal value, in percent.
QStringList percentualMenorValor(int k)
{
    const QString v = QStringLiteral("(max(X.valor_total_convertido_))[%1]").arg(k);
    const QString m = QStringLiteral("max(X.menor_valor)");
    return {QStringLiteral("case"),
            QStringLiteral("  when %1 = 0 then null").arg(v),
            QStringLiteral("  when %1 = %2 then 0").arg(v, m),
            QStringLiteral("  when %1 > %2 then (%1 - %2) * 100 / %2").arg(v, m),
            QStringLiteral("  else (100 - %1 * 100 / %2) * (-1)").arg(v, m),
            QStringLiteral("end percentual_menor_valor_%1").arg(k)};
}

}  // namespace

QStringList ComandoConsultaMateriais(int n)
{
    ListaSelecao lista;
    lista.add(QStringLiteral("X.codigo_material"));
    lista.add(QStringLiteral("X.nome_material"));
    lista.add(QStringLiteral("sum(X.quantidade_solicitacao) quantidade_solicitacao"));
    lista.add(QStringLiteral("sum(X.qtde_convertida_solicitacao) qtde_convertida_solicitacao"));
    lista.add(QStringLiteral("max(X.marca_solicitacao) marca_solicitacao"));
    lista.add(QStringLiteral("X.codigo_unidade_medida"));
    lista.add(QStringLiteral("X.id_tipo_material_brc"));
    lista.add(QStringLiteral("X.desc_tipo_material_brc"));
    lista.add(QStringLiteral("max(UC.fornecedor_ultima_compra) fornecedor_ultima_compra"));
    lista.add(QStringLiteral("max(UC.valor_ultima_compra) valor_ultima_compra"));
    lista.add(QStringLiteral("max(UC.data_ultima_compra) data_ultima_compra"));
    lista.add(QStringLiteral("max(X.vencedor) vencedor"));
    lista.add(QStringLiteral("max(X.menor_valor) menor_valor"));
    lista.add(QStringLiteral("sum(max(X.menor_valor)) over () total_menor_valor"));
    lista.add(QStringLiteral("sum(case when X.id_tipo_material_brc is null then 0 else 1 end) over () itens_brc_rastreado"));
    for (int k = 1; k <= n; ++k) {
        for (const CampoFornecedor& c : kCamposFornecedor)
            lista.add(QStringLiteral("(max(X.%1))[%2] %1%2").arg(QLatin1String(c.nome)).arg(k));
        lista.add(percentualMenorValor(k));
    }

    QStringList linhas = conjuntosLidosAntes(n);
    linhas += lista.select();
    linhas << QStringLiteral("  from (");
    linhas += recuado(QStringLiteral("        "), nivelX(n));
    linhas << QStringLiteral("       ) X") << QStringLiteral("  left join (");
    linhas += recuado(QStringLiteral("             "), kNivelUC);
    linhas << QStringLiteral("            ) UC")
           << QStringLiteral("    on UC.codigo_material = X.codigo_material")
           << QStringLiteral(" group by X.codigo_material, X.nome_material, X.codigo_unidade_medida, X.id_tipo_material_brc,")
           << QStringLiteral("          X.desc_tipo_material_brc")
           << QStringLiteral(" order by X.nome_material");
    return linhas;
}
