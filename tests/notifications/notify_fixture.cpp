/*
 * Gives each notification test the same small database and a lookup form, then builds the
 * recipients and the dialog that the tests work on. SetUp empties the tables before inserting rows
 * with fixed ids, which the helpers and the expected texts rely on. The lookup is reached through
 * a global pointer, so it is set for the length of one test and cleared before the form is
 * destroyed. Tests then act on the dialog or the queue and read the result back as one line of
 * text.
 */
#include "notify_fixture.h"

#include "notifications/notify.h"


void NotifyTest::SetUp()
{
    DatabaseTest::SetUp();
    emptyAllTables();
    exec("select kolmo.congela_relogio('2026-06-15 10:00:00')");
    exec("call kolmo.pkg_kolmo__set_empresa(1)");
    // The address sequence restarts at 100, clear of ids 1 to 6, so new addresses sort after
    // these. The user name is stored with blanks around it, so finding the employee has to ignore
    // them.
    exec("insert into kolmo_fis.empresa (codigo_empresa, razao_social) values (1, 'EMPRESA DE TESTE LTDA');"
         "insert into kolmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) values"
         "  (1, 'FINANCEIRO', 'financeiro@kolmo.com.br'), (2, 'COMPRAS', 'compras@kolmo.com.br');"
         "insert into kolmo_ven.entidade (id_entidade, codigo_entidade, nome) values"
         "  (10, 100, 'ALFA PARAFUSOS LTDA'), (11, 110, 'BETA FERRAGENS SA'), (12, 120, 'GAMA SEM EMAIL'), (20, 200, 'COMPRADOR');"
         "insert into kolmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values"
         "  (1, 10, 'CP', 'vendas@alfa.com.br'), (2, 10, 'FI', 'financeiro@alfa.com.br'), (3, 10, 'CP', 'cotacao@alfa.com.br'),"
         "  (4, 10, null, 'diretor@alfa.com.br'), (5, 11, 'CP', 'compras@beta.com.br'), (6, 20, 'CP', 'comprador@kolmo.com.br');"
         "alter sequence kolmo_ven.sq_entidade_email restart with 100;"
         "insert into kolmo_rh.funcionario (codigo_funcionario, nome, username, id_entidade)"
         "  values (1, 'COMPRADOR', ' ' || lower(current_user) || ' ', 20);"
         "insert into kolmo.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) values"
         "  (1, 2, 'CONVITE', 'Cotação <NUMERO_PROCESSO>', 'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>, segue a cotação.'),"
         "  (2, 1, 'COBRANCA', 'Cobrança', 'Segue a cobrança.');");
    F_PesquisaGlobal2 = &pesquisa;
}

void NotifyTest::TearDown()
{
    F_PesquisaGlobal2 = nullptr;
    DatabaseTest::TearDown();
}

ListaEntidades NotifyTest::convidados()
{
    TEntidade alfa(10);
    alfa.adicionarTag(QStringLiteral("<NUMERO_PROCESSO>"), QStringLiteral("2026/7"));
    alfa.adicionarTag(QStringLiteral("<RAZAO_SOCIAL_FORNECEDOR>"), QStringLiteral("ALFA PARAFUSOS LTDA"));
    // Left empty because the file names depend on the recipient and are filled in when sending.
    alfa.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    TEntidade beta(11);
    beta.adicionarTag(QStringLiteral("<NUMERO_PROCESSO>"), QStringLiteral("2026/7"));
    beta.adicionarTag(QStringLiteral("<RAZAO_SOCIAL_FORNECEDOR>"), QStringLiteral("BETA FERRAGENS SA"));
    beta.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    return {alfa, beta};
}

std::unique_ptr<TF_Notify> NotifyTest::dialogo(const ListaEntidades& entidades, bool anexos)
{
    auto d = std::make_unique<TF_Notify>();
    d->gerenciarNotificacoes(2, QStringLiteral("KOLMO_MAT.PROCESSO_COMPRA"), entidades, 1, anexos);
    d->show();
    return d;
}

QString NotifyTest::fila(const QString& colunas, const QString& chave)
{
    // The columns go into the SQL as they are, so expressions work too. concat_ws skips nulls: a
    // null column vanishes together with its separator.
    return scalar(QStringLiteral("select concat_ws('|', %1) from kolmo.notificacao where chave = '%2'").arg(colunas, chave)).toString();
}
