-- Invitations to quote: the group's logo on both companies' proposal forms, and a request note
-- that the proposal of the ingredients process prints under its material.
UPDATE kolmo_fis.empresa
   SET logotipo = decode('iVBORw0KGgoAAAANSUhEUgAAALQAAABICAIAAADQ/0gHAAABV0lEQVR42u3cYW6CQBSFUVfX1XWx3QFdQNWGOO/qHQ75fhPy5ogChtvt61u6nxEIDsEhOASH4BAcgkNwCI4nHU+3tTu0VJfGsZyaNsFx/LdZqoviIAMOMuA4s6hkwEEGHGeWlgw46mUcJzc4XsLRNV84cjjqhgtHCEfjZOFI4Cgd6yfjGD+2DI7eDxwcsziqT8VwDOJo/5KGYwrHW0a5dmRwhA4uM0c46nG0jAyONI6ikcERxdE1MjhyOOpGBsdWl3lwOHPA4TfHXjjK4LpasTf3OeBwhxQOz1Ysp6eycPg/BxyXxRH2AUcZjqQPOPpwxHzAUYkj4wOOVhwBH3AU45j2AUc3jlEfcNTjmPMBxw44hnzAsQmOCR9w7INjuQ84tsKx1gccu+FInofgSOBIPm33+rayl7cIDsEhwSE49HI/0oOMQHAIDsEhOASH4BAcgkNwCA7pT78xGoVTW5KjtgAAAABJRU5ErkJggg==', 'base64')
 WHERE codigo_empresa IN (1, 2);

UPDATE kolmo_mat.solicitacao_compra s
   SET observacao = 'ENTREGAR EM PALETES PBR, NO MAXIMO 40 SACOS POR PALETE'
  FROM kolmo_mat.processo_compra p
 WHERE p.ano_processo = s.ano_processo
   AND p.numero_processo = s.numero_processo
   AND p.descricao = 'INGREDIENTES PARA BISCOITOS - PRODUCAO DE MARCO'
   AND s.codigo_material = 1001;
