#include "comando_consulta_materiais.h"

#include "campos_fornecedor.h"

#include <vector>

// The map reads one statement that returns two kinds of rows, each kind with its own typed
// columns (the other kind's columns null):
//   the materials: one row per material of the process (and unit of quotation), with the
//     requested quantities, the last purchase, the first winning position, the ideal value and
//     the row's place in the name order (linha_material);
//   the items: one row per participant and material, with the participant's fields and the
//     distance of its converted total from the ideal value;
// and lays each participant's fields beside the material row (ParticipantesLadoALado), so the
// server never pivots 100k item rows into hundreds of columns. The item rows are read once
// (materialized) and serve both kinds; the participants with their currency's value (one rate
// per participant, not per item) and the last invoice of each material are read once, ahead.
// Item rows are reached through the participants' index.

namespace {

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

// The participants at positions 1..N, with the value of their currency on the opening date
// (computed once per participant, not per item).
QStringList participantes(int n)
{
    return {
        QStringLiteral("participante as materialized ("),
        QStringLiteral("  select CF.id_cotacao_compra_fornecedor, CF.ordem, CF.encerrada,"),
        QStringLiteral("         case :converter when 'N' then 1"),
        QStringLiteral("           else kolmo_fin.valor_indice(CF.codigo_moeda, :data_base) end valor_indice"),
        QStringLiteral("    from kolmo_mat.cotacao_compra_fornecedor CF"),
        QStringLiteral("    join kolmo_mat.cotacao_compra C"),
        QStringLiteral("      on C.id_cotacao_compra = CF.id_cotacao_compra"),
        QStringLiteral("   where C.ano_processo = :ano_processo"),
        QStringLiteral("     and C.numero_processo = :numero_processo"),
        QStringLiteral("     and CF.ordem between 1 and %1)").arg(n),
    };
}

// Their item rows, each field under its stem.
QStringList itens()
{
    ListaSelecao lista;
    lista.add(QStringLiteral("CM.codigo_material"));
    lista.add(QStringLiteral("CF.ordem"));
    for (const CampoFornecedor& c : kCamposFornecedor)
        if (c.coluna)
            lista.add(QStringLiteral("%1 %2").arg(QLatin1String(c.coluna), QLatin1String(c.nome)));
    return QStringList{QStringLiteral("item as materialized (")}
           + recuado(QStringLiteral("  "), lista.select())
           + QStringList{
               QStringLiteral("    from participante CF"),
               QStringLiteral("    join kolmo_mat.cotacao_compra_material CM"),
               QStringLiteral("      on CM.id_cotacao_compra_fornecedor = CF.id_cotacao_compra_fornecedor)"),
           };
}

// The last invoice of each material of the process: latest entry date, then highest sequence,
// with the highest unit value of its lines of the material (one pass over the materials' invoice
// lines).
const QStringList kUltimaNota{
    QStringLiteral("ultima_nota as materialized ("),
    QStringLiteral("  select distinct on (NI.codigo_material)"),
    QStringLiteral("         NI.codigo_material, N.sequencial_nota_entrada, N.codigo_fornecedor, N.data_entrada,"),
    QStringLiteral("         max(NI.valor_total / case NI.quantidade when 0 then 1 else NI.quantidade end)"),
    QStringLiteral("           over (partition by NI.codigo_material, N.sequencial_nota_entrada) valor_unitario"),
    QStringLiteral("    from kolmo_mat.item_entrada NI"),
    QStringLiteral("    join kolmo_mat.nota_entrada N"),
    QStringLiteral("      on N.sequencial_nota_entrada = NI.sequencial_nota_entrada"),
    QStringLiteral("   where NI.codigo_material in (select S.codigo_material"),
    QStringLiteral("                                  from kolmo_mat.solicitacao_compra S"),
    QStringLiteral("                                 where S.ano_processo = :ano_processo"),
    QStringLiteral("                                   and S.numero_processo = :numero_processo)"),
    QStringLiteral("   order by NI.codigo_material, N.data_entrada desc, N.sequencial_nota_entrada desc)"),
};

// A WITH clause of the given sets.
QStringList com(const std::vector<QStringList>& conjuntos)
{
    QStringList linhas;
    for (const QStringList& conjunto : conjuntos) {
        if (!linhas.isEmpty())
            linhas.last() += QLatin1Char(',');
        for (const QString& linha : conjunto)
            linhas << (linhas.isEmpty() ? QStringLiteral("with ") : QStringLiteral("     ")) + linha;
    }
    return linhas;
}

// Per material, for n > 0 participants: the first winning position and the ideal value (the
// least non-zero converted total), hashed, never sorted.
const QStringList kPorMaterial{
    QStringLiteral("por_material as ("),
    QStringLiteral("  select I.codigo_material,"),
    QStringLiteral("         min(I.ordem) filter (where I.vencedor_ = 1) vencedor,"),
    QStringLiteral("         nvl(min(I.valor_total_convertido_) filter (where I.valor_total_convertido_ <> 0), 0) menor_valor"),
    QStringLiteral("    from item I"),
    QStringLiteral("   group by I.codigo_material)"),
};

// Level X: one row per request of the process.
QStringList nivelX(int n)
{
    const QString unidadeCotacao = QStringLiteral("U.codigo_unidade_medida");
    ListaSelecao lista;
    lista.add(QStringLiteral("S.codigo_material"));
    lista.add(QStringLiteral("substr(M.nome, 1, 250) nome_material"));
    lista.add(QStringLiteral("S.quantidade quantidade_solicitacao"));
    lista.add({QStringLiteral("case kolmo_mat.f_fator_conversao_compra(S.codigo_material, %1)").arg(unidadeCotacao),
               QStringLiteral("  when 1 then S.quantidade"),
               QStringLiteral("  else S.quantidade / kolmo_mat.f_fator_conversao_compra(S.codigo_material, S.codigo_unidade_medida)"),
               QStringLiteral("end qtde_convertida_solicitacao")});
    lista.add(QStringLiteral("S.marca marca_solicitacao"));
    lista.add(unidadeCotacao);
    lista.add(QStringLiteral("M.id_tipo_material_brc"));
    lista.add(QStringLiteral("B.descricao desc_tipo_material_brc"));
    if (n == 0) {
        lista.add(QStringLiteral("0 vencedor"));
        lista.add(QStringLiteral("0 menor_valor"));
    } else {
        lista.add(QStringLiteral("nvl(V.vencedor, 0) vencedor"));
        lista.add(QStringLiteral("nvl(V.menor_valor, 0) menor_valor"));
    }

    QStringList linhas = lista.select();
    linhas << QStringLiteral("  from kolmo_mat.solicitacao_compra S")
           << QStringLiteral("  join kolmo_mat.material M")
           << QStringLiteral("    on M.codigo_material = S.codigo_material")
           << QStringLiteral("  left join kolmo_mat.brc_tipo_material B")
           << QStringLiteral("    on B.id_tipo_material_brc = M.id_tipo_material_brc")
           << QStringLiteral("  left join kolmo_mat.cotacao_compra C")
           << QStringLiteral("    on C.ano_processo = S.ano_processo")
           << QStringLiteral("   and C.numero_processo = S.numero_processo")
           // The unit of quotation once per request (offset 0 keeps the planner from copying
           // the call into every expression that uses it).
           << QStringLiteral(" cross join lateral (select kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(")
           << QStringLiteral("                              C.id_cotacao_compra, S.codigo_material, S.codigo_unidade_medida)")
           << QStringLiteral("                              codigo_unidade_medida")
           << QStringLiteral("                     offset 0) U");
    if (n > 0)
        linhas << QStringLiteral("  left join por_material V") << QStringLiteral("    on V.codigo_material = S.codigo_material");
    linhas << QStringLiteral(" where S.ano_processo = :ano_processo")
           << QStringLiteral("   and S.numero_processo = :numero_processo");
    return linhas;
}

// Level UC: the material's last invoice, when its supplier quotes the material here (a
// participant of that supplier has an item row of the material; probed per invoice).
const QStringList kNivelUC{
    QStringLiteral("select U.codigo_material,"),
    QStringLiteral("       max(F.razao_social) fornecedor_ultima_compra,"),
    QStringLiteral("       max(U.valor_unitario) valor_ultima_compra,"),
    QStringLiteral("       max(U.data_entrada) data_ultima_compra"),
    QStringLiteral("  from ultima_nota U"),
    QStringLiteral(" cross join lateral (select 1"),
    QStringLiteral("                       from kolmo_mat.cotacao_compra_fornecedor CF"),
    QStringLiteral("                       join kolmo_mat.cotacao_compra C"),
    QStringLiteral("                         on C.id_cotacao_compra = CF.id_cotacao_compra"),
    QStringLiteral("                      where C.ano_processo = :ano_processo"),
    QStringLiteral("                        and C.numero_processo = :numero_processo"),
    QStringLiteral("                        and CF.codigo_fornecedor = U.codigo_fornecedor"),
    QStringLiteral("                        and exists (select 1"),
    QStringLiteral("                                      from kolmo_mat.cotacao_compra_material CM"),
    QStringLiteral("                                     where CM.id_cotacao_compra_fornecedor = CF.id_cotacao_compra_fornecedor"),
    QStringLiteral("                                       and CM.codigo_material = U.codigo_material)"),
    QStringLiteral("                      limit 1) Q"),
    QStringLiteral("  join kolmo_mat.fornecedor F"),
    QStringLiteral("    on F.codigo_fornecedor = U.codigo_fornecedor"),
    QStringLiteral(" group by U.codigo_material"),
};

// The item's distance from the ideal value, in percent.
QStringList percentualMenorValor()
{
    const QString v = QStringLiteral("I.valor_total_convertido_");
    const QString m = QStringLiteral("I.menor_valor");
    return {QStringLiteral("case"),
            QStringLiteral("  when %1 = 0 then null").arg(v),
            QStringLiteral("  when %1 = %2 then 0").arg(v, m),
            QStringLiteral("  when %1 > %2 then (%1 - %2) * 100 / %2").arg(v, m),
            QStringLiteral("  else (100 - %1 * 100 / %2) * (-1)").arg(v, m),
            QStringLiteral("end percentual_menor_valor_")};
}

// The materials' select list and its levels, without WITH and ORDER BY; with the row's place in
// the name order when asked.
QStringList selecaoMateriais(int n, bool comLinha)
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
    if (comLinha)
        lista.add(QStringLiteral("row_number() over (order by X.nome_material) linha_material"));

    QStringList linhas = lista.select();
    linhas << QStringLiteral("  from (");
    linhas += recuado(QStringLiteral("        "), nivelX(n));
    linhas << QStringLiteral("       ) X") << QStringLiteral("  left join (");
    linhas += recuado(QStringLiteral("             "), kNivelUC);
    linhas << QStringLiteral("            ) UC")
           << QStringLiteral("    on UC.codigo_material = X.codigo_material")
           << QStringLiteral(" group by X.codigo_material, X.nome_material, X.codigo_unidade_medida, X.id_tipo_material_brc,")
           << QStringLiteral("          X.desc_tipo_material_brc");
    return linhas;
}

// The item rows' select list: material and position under their own names, the participant's
// fields under their stems and the distance from the ideal value.
QStringList selecaoItens()
{
    ListaSelecao lista;
    lista.add(QStringLiteral("I.codigo_material codigo_material_item"));
    lista.add(QStringLiteral("I.ordem ordem_item"));
    for (const CampoFornecedor& c : kCamposFornecedor)
        if (c.coluna)
            lista.add(QStringLiteral("I.") + QLatin1String(c.nome));
    lista.add(percentualMenorValor());
    QStringList linhas = lista.select();
    // Items of a material the process no longer requests find no row to stand beside and are
    // left out on this side; filtering them here would cost a probe per item row.
    linhas << QStringLiteral("  from (select I.*, nvl(V.menor_valor, 0) menor_valor")
           << QStringLiteral("          from item I")
           << QStringLiteral("          left join por_material V")
           << QStringLiteral("            on V.codigo_material = I.codigo_material) I");
    return linhas;
}

}  // namespace

QStringList ComandoConsultaMateriais(int n)
{
    if (n == 0) {
        QStringList linhas = com({kUltimaNota});
        linhas += selecaoMateriais(0, false);
        linhas << QStringLiteral(" order by X.nome_material");
        return linhas;
    }
    QStringList linhas = com({participantes(n), itens(), kPorMaterial, kUltimaNota,
                              QStringList{QStringLiteral("material as (")} + recuado(QStringLiteral("  "), selecaoMateriais(n, true))
                                  + QStringList{QStringLiteral(")")},
                              QStringList{QStringLiteral("item_mapa as not materialized (")}
                                  + recuado(QStringLiteral("  "), selecaoItens()) + QStringList{QStringLiteral(")")}});
    // Each kind once, the other kind's columns null (a join on false costs nothing). The item
    // rows go straight out: stored aside first (the default for a set read twice) they would be
    // written and read back for nothing, as the first branch never reads them.
    linhas << QStringLiteral("select M.*, I.*")
           << QStringLiteral("  from material M")
           << QStringLiteral("  left join item_mapa I")
           << QStringLiteral("    on false")
           << QStringLiteral("union all")
           << QStringLiteral("select M.*, I.*")
           << QStringLiteral("  from item_mapa I")
           << QStringLiteral("  left join material M")
           << QStringLiteral("    on false");
    return linhas;
}
