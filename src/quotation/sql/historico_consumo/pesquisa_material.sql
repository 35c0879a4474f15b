select /*PRG# 2073*/ substr(nome, 1, 60) "Material", codigo_material "Código"
  from kolmo_mat.material
 where upper(nome) like :wordsearch
