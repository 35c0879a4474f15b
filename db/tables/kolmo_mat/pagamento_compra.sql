-- Installments of a closed process: one per process, supplier and payment form.
CREATE TABLE kolmo_mat.pagamento_compra (
  ano_processo           numeric(4)   NOT NULL,
  numero_processo        numeric      NOT NULL,
  codigo_fornecedor      numeric      NOT NULL,
  codigo_forma_pagamento numeric      NOT NULL,
  data_vencimento        timestamp(0) NOT NULL,
  valor_parcela          numeric      NOT NULL DEFAULT 0,
  CONSTRAINT pagamento_compra_pk PRIMARY KEY (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento)
);
