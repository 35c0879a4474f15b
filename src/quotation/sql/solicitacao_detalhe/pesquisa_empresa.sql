select /*PRG# 2073*/ e.codigo_empresa "Código Empresa", e.razao_social "Razão Social"
  from kolmo_fis.empresa e
 where kolmo.permissao_empresa(e.codigo_empresa) = 1
