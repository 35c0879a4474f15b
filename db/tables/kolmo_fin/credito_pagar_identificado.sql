-- Payments of payable titles made with a credit.
CREATE SEQUENCE kolmo_fin.sq_credito_pagar_identificado;

CREATE TABLE kolmo_fin.credito_pagar_identificado (
  id_credito_pagar_identificado numeric NOT NULL DEFAULT nextval('kolmo_fin.sq_credito_pagar_identificado'),
  id_credito_pagar              numeric NOT NULL,
  id_pagamento_fatura           numeric NOT NULL,
  CONSTRAINT credito_pagar_identificado_pk PRIMARY KEY (id_credito_pagar_identificado)
);

CREATE INDEX credito_pagar_identificado_credito ON kolmo_fin.credito_pagar_identificado (id_credito_pagar);
CREATE INDEX credito_pagar_identificado_pagamento ON kolmo_fin.credito_pagar_identificado (id_pagamento_fatura);
