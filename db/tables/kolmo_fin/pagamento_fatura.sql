-- Payments of payable titles; net = gross + additions - discounts, each charged to an account.
CREATE SEQUENCE kolmo_fin.sq_pagamento_fatura;

CREATE TABLE kolmo_fin.pagamento_fatura (
  id_pagamento_fatura     numeric      NOT NULL DEFAULT nextval('kolmo_fin.sq_pagamento_fatura'),
  sequencial_titulo_pagar numeric      NOT NULL,
  codigo_tipo_baixa       numeric,
  data                    timestamp(0) NOT NULL,
  valor_bruto             numeric      NOT NULL DEFAULT 0,
  acrescimo1              numeric      NOT NULL DEFAULT 0,
  acrescimo2              numeric      NOT NULL DEFAULT 0,
  desconto1               numeric      NOT NULL DEFAULT 0,
  desconto2               numeric      NOT NULL DEFAULT 0,
  valor_liquido           numeric      NOT NULL DEFAULT 0,
  conta_acrescimo1        numeric,
  conta_acrescimo2        numeric,
  conta_desconto1         numeric,
  conta_desconto2         numeric,
  CONSTRAINT pagamento_fatura_pk PRIMARY KEY (id_pagamento_fatura)
);

CREATE INDEX pagamento_fatura_titulo ON kolmo_fin.pagamento_fatura (sequencial_titulo_pagar);
