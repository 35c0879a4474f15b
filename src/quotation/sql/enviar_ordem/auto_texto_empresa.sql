-- Why an order has no e-mail data: the company's order template (0 when none) and whether it is
-- one of the notification process 2.
SELECT /*PRG# 7131*/ nvl(pm.id_auto_texto_ordem_compra, 0) id_auto_texto_ordem_compra,
       (SELECT count(*)
          FROM kolmo.auto_texto a
          JOIN kolmo.processo_notificacao pn
            ON pn.id_processo_notificacao = a.id_processo_notificacao
         WHERE a.id_auto_texto = pm.id_auto_texto_ordem_compra
           AND a.id_processo_notificacao = 2) do_processo
  FROM kolmo_mat.parametro_materiais pm
 WHERE pm.codigo_empresa = :codigo_empresa
