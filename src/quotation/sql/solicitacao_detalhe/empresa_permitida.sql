-- The company when the connected user may work with it.
select /*PRG# 2073*/ e.razao_social
  from kolmo_fis.empresa e
 where kolmo.permissao_empresa(e.codigo_empresa) = 1
   and e.codigo_empresa = :p_codigo_empresa
