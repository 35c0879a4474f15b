-- What the invitations of a company say of it and of the buyer (the employee whose user is the
-- session's), with the company's invitation templates. No row for a user without an employee.
-- The company's mail server settings are the mail dispatcher's business, not read here.
SELECT /*PRG# 7131*/ E.codigo_empresa,
       E.fone fone_empresa,
       E.razao_social razao_social_empresa,
       nvl(E.endereco, '') || ' ' || nvl(E.numero, '') endereco_empresa,
       E.e_mail_comprador,
       EN.id_entidade,
       EN.nome nome_comprador,
       PM.link_cotacao_web,
       nvl(PM.id_auto_texto_cotacao, 0) id_auto_texto_cotacao,
       AC.assunto assunto_at_cotacao,
       AC.mensagem mensagem_at_cotacao,
       AW.assunto assunto_at_processo_web,
       AW.mensagem mensagem_at_processo_web
  FROM kolmo_fis.empresa E
  JOIN kolmo_rh.funcionario FU
    ON upper(FU.username) = upper(user)
  JOIN kolmo_ven.entidade EN
    ON EN.id_entidade = FU.id_entidade
  LEFT JOIN kolmo_mat.parametro_materiais PM
    ON PM.codigo_empresa = E.codigo_empresa
  LEFT JOIN kolmo.auto_texto AC
    ON AC.id_auto_texto = PM.id_auto_texto_cotacao
  LEFT JOIN kolmo.auto_texto AW
    ON AW.id_auto_texto = PM.id_auto_texto_processo_web
 WHERE E.codigo_empresa = :codigo_empresa
