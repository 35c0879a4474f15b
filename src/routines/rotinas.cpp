/*
 * Wraps one-off database statements in plain functions: those that run a statement of their own
 * build it with consulta, bind the values and hand back a simple result. SQL names such as tables
 * and columns are joined into the text, whereas values travel as parameters. GravaLogAuditoria
 * builds on ConfigKolmo, UsuarioAtual and the listaCriada flag, the one piece of state kept in
 * memory here. SubstituiTexto serves AtivaBlocosSQL, which switches marked parts of a query on and
 * off, and InsereClausulaIn and LimpaClausulaIn fill and empty a table of values grouped by key.
 */
#include "rotinas.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/errors.h"

namespace {

// Starts false, so nothing is audited until a list form has reported itself.
bool listaCriada = false;

// A query on "Data_Base" with the given lines.
std::unique_ptr<db::Query> consulta(const QStringList& sql)
{
    auto query = std::make_unique<db::Query>();
    query->setSql(sql);
    return query;
}

// An empty result becomes a null QVariant, which lets callers treat "not found" as an ordinary
// answer.
QVariant primeiroValor(db::Query& query)
{
    query.open();
    return query.isEmpty() ? QVariant() : query.field(0).value();
}

}  // namespace

void MarcaFormularioListaCriado(bool criado) { listaCriada = criado; }
bool FormularioListaCriado() { return listaCriada; }

void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form)
{
    const QVariant ativa = ConfigKolmo(QStringLiteral("ativa_log_auditoria"));
    if (db::isNullValue(ativa) || db::convertTo(db::DataType::Float, ativa).toDouble() != 0)
        return;
    // Actions of the KOLMO user are left out of the audit. The comparison can be exact because
    // UsuarioAtual returns upper case.
    if (UsuarioAtual() == QLatin1String("KOLMO") || !FormularioListaCriado())
        return;
    auto query = consulta({QStringLiteral("select kolmo.grava_log_auditoria(:form, :action, :log)")});
    query->paramByName(QStringLiteral("form")).setAsString(form);
    query->paramByName(QStringLiteral("action")).setAsString(acao);
    query->paramByName(QStringLiteral("log")).setAsString(log);
    query->execSql();
    // The audit line is committed at once, with whatever the connection's transaction holds.
    db::Connection& connection = query->connection();
    // A caller halfway through a larger change can no longer roll back what it did before this
    // point, so log only when the pending work may be kept.
    if (connection.inTransaction())
        connection.commit();
}

QString NomeEmpresa(double codigoEmpresa)
{
    // Zero and negative codes stand for all companies and need no query.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    auto query = consulta({QStringLiteral("select RAZAO_SOCIAL NOME from KOLMO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    query->paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query->open();
    return query->fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

// A missing row, a null column, unreadable image data and a failing query all end as nullopt, so a
// caller needs just one fallback and a report can go on without its logo.
std::optional<QImage> LogotipoEmpresa()
{
    try {
        auto query = consulta({QStringLiteral("SELECT LOGOTIPO FROM KOLMO_FIS.EMPRESA"),
                               QStringLiteral(" WHERE CODIGO_EMPRESA = KOLMO.PKG_KOLMO__GET_EMPRESA()")});
        query->open();
        if (query->isEmpty() || query->field(0).isNull())
            return std::nullopt;
        QImage image;
        if (!image.loadFromData(query->field(0).asBlob()))
            return std::nullopt;
        return image;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Asks the server on each call and keeps nothing, so repeated use in a loop costs one query per
// pass.
QString UsuarioAtual()
{
    // Database user names are shown and compared in upper case.
    auto query = consulta({QStringLiteral("select upper(user) \"USER\" from dual")});
    query->open();
    return query->fieldByName(QStringLiteral("USER")).asString();
}

// For table T, field NOME and key field CODIGO the text becomes SELECT NOME FROM T WHERE CODIGO =
// :1. Only the first row is read, and no match gives a null QVariant, which DBEdit13Exit takes as
// an unknown warehouse.
QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& chave)
{
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                    + campoChave + QStringLiteral(" = :1")};
    // The parentheses keep a condition containing OR tied to the key; without them A = 1 OR B = 2
    // would also match rows with other keys.
    if (!condicao.isEmpty())
        sql << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    auto query = consulta(sql);
    // The key is bound as text whatever its type, so matching it to a numeric column is left to
    // the server.
    query->paramByName(QStringLiteral("1")).setAsString(db::valueToText(chave));
    return primeiroValor(*query);
}

// coluna is both part of the SQL and the name used to read the result, so it must be a plain
// column name and not an expression.
QVariant ConfigKolmo(const QString& coluna)
{
    auto query = consulta({QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KOLMO.CONFIG_KOLMO")});
    query->open();
    return query->isEmpty() ? QVariant() : query->fieldByName(coluna).value();
}

// Uses the same server function as LogotipoEmpresa, so the code and the logo refer to the same
// company.
int EmpresaAtual()
{
    auto query = consulta({QStringLiteral("select KOLMO.PKG_KOLMO__GET_EMPRESA() EMPRESA from dual")});
    query->open();
    return static_cast<int>(query->fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

// Each successful call uses up a number, so call it only when the value is needed. Whatever the
// query's failure was, the caller receives this one error with the trimmed sequence name.
double ProximoSequencial(const QString& sequence)
{
    const QString nome = sequence.trimmed();
    try {
        auto query = consulta({QStringLiteral("SELECT NEXTVAL(:sequencia) SEQUENCIAL FROM DUAL")});
        query->paramByName(QStringLiteral("sequencia")).setAsString(nome);
        query->open();
        return query->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        throw platform::Error(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

// Reads the server's clock, so workstations set to different times still agree.
QDateTime DataHoraServidor()
{
    auto query = consulta({QStringLiteral("SELECT KOLMO.SYSDATE() \"Data\" FROM DUAL")});
    query->open();
    return query->fieldByName(QStringLiteral("Data")).asDateTime();
}

// A null, closed or empty data set counts as unchanged. Outside the edit and insert states only a
// modified blob can make the result true.
bool RegistroAlterado(const db::Query* dataSet)
{
    if (!dataSet || !dataSet->isActive() || dataSet->isEmpty())
        return false;
    for (int i = 0; i < dataSet->fieldCount(); ++i) {
        const db::Field& field = dataSet->field(i);
        // Blobs are judged by their modified flag alone, without comparing contents.
        if (field.isBlob()) {
            if (field.isModified())
                return true;
        } else if (dataSet->state() == db::State::Edit) {
            // Values are compared rather than flags, so a field that was changed and then set back
            // counts as unchanged.
            if (db::valueToText(field.value()) != db::valueToText(field.oldValue()))
                return true;
        } else if (dataSet->state() == db::State::Insert) {
            // A new record has no earlier values to compare with, so one filled field is enough,
            // even if it was filled by code and not by the user.
            if (!field.isNull())
                return true;
        }
    }
    return false;
}

// Removes all rows under the key, whoever inserted them, so a key must not be shared by two uses
// at the same time.
void LimpaClausulaIn(int chave)
{
    auto query = consulta({QStringLiteral("DELETE FROM KOLMO.CLAUSULA_IN WHERE CHAVE = :Chave")});
    query->paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    query->execSql();
}

// The variant's type decides which column receives the value: numbers, dates or text. A type not
// listed, such as bool or qlonglong, throws before anything is inserted, so convert those first.
void InsereClausulaIn(int chave, const QVariant& valor)
{
    QString coluna;
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // Each of these pieces also closes the column list opened in the INSERT below, so the
        // parenthesis belongs to it.
        coluna = QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER ) ");
        break;
    default:
        throw platform::Error(QStringLiteral("Tipo de dado inválido!"));
    }
    auto query = consulta({QStringLiteral("INSERT INTO KOLMO.CLAUSULA_IN ( CHAVE , ") + coluna
                           + QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    query->paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // The server converts the text to the column's type.
    const QString dados = valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime
                              ? db::convertTo(db::DataType::DateTime, valor).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              : db::valueToText(valor);
    query->paramByName(QStringLiteral("DADOS")).setAsString(dados);
    query->execSql();
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo)
{
    // An empty search text would be found again at the same position for ever, so the text is
    // returned as it is.
    if (antigo.isEmpty())
        return texto;
    QString resultado;
    qsizetype inicio = 0;
    for (qsizetype achado = texto.indexOf(antigo); achado >= 0; achado = texto.indexOf(antigo, inicio)) {
        resultado += QStringView(texto).mid(inicio, achado - inicio);
        resultado += novo;
        // The search resumes after the match in the original text, so inserted text is never
        // searched again. That is what allows a colon to be replaced by two: a:b becomes a::b and
        // the loop ends.
        inicio = achado + antigo.size();
    }
    resultado += QStringView(texto).mid(inicio);
    return resultado;
}

// For key X, an active block stands between the markers X(I) and X(F), each a closed SQL comment
// of its own. Switching it off turns them into an opening and a closing X(R), so the whole block
// becomes one comment and the server ignores it. Colons inside are doubled while the block is off
// and made single again when it returns.
void AtivaBlocosSQL(db::Query& query, const QStringList& chaves, bool ativa)
{
    QString texto = query.sqlText();
    for (const QString& chave : chaves) {
        const QString ativoInicio = QStringLiteral("/*") + chave + QStringLiteral("(I)*/");
        const QString ativoFim = QStringLiteral("/*") + chave + QStringLiteral("(F)*/");
        const QString inativoInicio = QStringLiteral("/*") + chave + QStringLiteral("(R)");
        const QString inativoFim = chave + QStringLiteral("(R)*/");
        const QString& buscaInicio = ativa ? inativoInicio : ativoInicio;
        const QString& buscaFim = ativa ? inativoFim : ativoFim;
        const QString& novoInicio = ativa ? ativoInicio : inativoInicio;
        const QString& novoFim = ativa ? ativoFim : inativoFim;
        // One key may mark several blocks. Each pass rewrites the first pair into the opposite
        // form, so it is not found again and the loop ends.
        for (;;) {
            const qsizetype inicio = texto.indexOf(buscaInicio);
            const qsizetype fim = texto.indexOf(buscaFim);
            // A missing marker, or an end before its start, stops the work for this key and leaves
            // the remaining text untouched; the next key is still handled.
            if (inicio < 0 || fim < 0 || fim < inicio)
                break;
            const qsizetype depois = fim + buscaFim.size();
            QString bloco = texto.mid(inicio, depois - inicio);
            bloco = SubstituiTexto(bloco, buscaInicio, novoInicio);
            bloco = SubstituiTexto(bloco, buscaFim, novoFim);
            bloco = ativa ? SubstituiTexto(bloco, QStringLiteral("::"), QStringLiteral(":"))
                          : SubstituiTexto(bloco, QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(inicio) + bloco + texto.mid(depois);
        }
    }
    query.setSqlText(texto);
}

// The query comes back already open and belongs to the caller. There is no chance to bind
// parameters, so the text must be complete.
std::unique_ptr<db::Query> AbreQuery(const QString& sql)
{
    auto query = consulta({sql});
    query->open();
    return query;
}

int EntidadeAtiva(double idEntidade)
{
    auto query = consulta({QStringLiteral(" select ativa "), QStringLiteral("   from kolmo_ven.entidade "),
                           QStringLiteral("  where id_entidade = :id_entidade ")});
    query->paramByName(QStringLiteral("id_entidade")).setAsFloat(idEntidade);
    query->open();
    // An unknown entity gives 0, the same answer as one stored with ativa at 0.
    return query->isEmpty() ? 0 : static_cast<int>(query->fieldByName(QStringLiteral("ativa")).asInteger());
}

// Unlike the ?: operator, both values are worked out before the call, so neither may depend on the
// condition being true or false.
QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

bool TemPermissao(const QString&, const QString&) { return true; }

// Reading uses the parameters up: the rows are deleted afterwards, so a second call returns an
// empty text unless new ones were stored. A row named *BDE*LANG with value PT becomes the line
// LANG=PT, and lines follow the order of n_value.
QString LeParametrosSessao()
{
    auto query = consulta({QStringLiteral("select * from kolmo.kolmo_session where name like '*BDE*%' order by n_value")});
    query->open();
    QStringList linhas;
    for (query->first(); !query->eof(); query->next())
        linhas << query->fieldByName(QStringLiteral("NAME")).asString().remove(QStringLiteral("*BDE*")) + QLatin1Char('=')
                      + query->fieldByName(QStringLiteral("C_VALUE")).asString();
    // The same query object is reused for the delete, so all rows must already be copied into
    // linhas.
    query->setSqlText(QStringLiteral("delete from kolmo.kolmo_session where name like '*BDE*%'"));
    query->execSql();
    return linhas.join(QLatin1Char('\n'));
}
