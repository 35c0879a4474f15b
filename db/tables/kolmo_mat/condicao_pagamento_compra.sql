-- Purchase payment conditions; codigo_fornecedor NULL (or 0) makes one valid for every supplier.
CREATE SEQUENCE kolmo_mat.sq_condicao_pagamento_compra;

CREATE TABLE kolmo_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_condicao_pagamento_compra'),
  descricao                    varchar(200) NOT NULL,
  desconto                     numeric      NOT NULL DEFAULT 0,
  codigo_fornecedor            numeric,
  CONSTRAINT condicao_pagamento_compra_pk PRIMARY KEY (id_condicao_pagamento_compra)
);
