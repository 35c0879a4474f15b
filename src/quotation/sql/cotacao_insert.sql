insert into kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
select nextval('kolmo_mat.sq_cotacao_compra'), :ano_processo, :numero_processo
 where not exists (select 1
                     from kolmo_mat.cotacao_compra
                    where ano_processo = :ano_processo
                      and numero_processo = :numero_processo)
