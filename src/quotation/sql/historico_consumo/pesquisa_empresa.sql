select /*PRG# 2073*/ codigo_empresa "Codigo Empresa", razao_social "Razão Social"
  from kolmo_fis.empresa
 where kolmo.permissao_empresa(codigo_empresa) = 1
   and upper(razao_social) like :wordsearch
 order by razao_social
