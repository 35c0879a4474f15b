-- Installments of a payment condition: a payment form and its share of the total.
CREATE SEQUENCE kolmo_mat.sq_condicao_pagamento_compra_i;

CREATE TABLE kolmo_mat.condicao_pagamento_compra_item (
  id_condicao_pagamento_compra_i numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_condicao_pagamento_compra_i'),
  id_condicao_pagamento_compra   numeric      NOT NULL,
  codigo_forma_pagamento         numeric      NOT NULL,
  percentual_pagamento           numeric      NOT NULL DEFAULT 0 CHECK (percentual_pagamento BETWEEN 0 AND 100),
  data                           timestamp(0),
  CONSTRAINT condicao_pagamento_compra_item_pk PRIMARY KEY (id_condicao_pagamento_compra_i)
);

CREATE INDEX condicao_pagamento_compra_item_condicao ON kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra);
