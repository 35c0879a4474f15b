-- Payment forms: days after delivery; data = '1' when an installment carries a fixed date.
CREATE TABLE kolmo_mat.forma_pagamento (
  codigo_forma_pagamento numeric      NOT NULL,
  descricao              varchar(100) NOT NULL,
  dias                   numeric      NOT NULL DEFAULT 0,
  data                   varchar(1)   NOT NULL DEFAULT '0',
  CONSTRAINT forma_pagamento_pk PRIMARY KEY (codigo_forma_pagamento)
);
