#pragma once

// Small database chores shared by every screen. Each runs its own query on "Data_Base".

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QWidget;
namespace db { class Query; }

// The module-wide flag "a list form was created" (set by the list forms, read by the audit).
// Tests may clear it; the module never does.
void MarcaFormularioListaCriado(bool criado = true);
bool FormularioListaCriado();

void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form);
QString NomeEmpresa(double codigoEmpresa);
std::optional<QImage> LogotipoEmpresa();
QString UsuarioAtual();
// Tabela, Campo, CampoChave and Condicao are SQL written by the caller, never user input; the
// key always travels as a parameter.
QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& chave);
QVariant ConfigKolmo(const QString& coluna);
int EmpresaAtual();
double ProximoSequencial(const QString& sequence);
QDateTime DataHoraServidor();
bool RegistroAlterado(const db::Query* dataSet);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
void AtivaBlocosSQL(db::Query& query, const QStringList& chaves, bool ativa);
std::unique_ptr<db::Query> AbreQuery(const QString& sql);
int EntidadeAtiva(double idEntidade);
QVariant Iif(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);
bool TemPermissao(const QString& acao, const QString& form);
QString LeParametrosSessao();
