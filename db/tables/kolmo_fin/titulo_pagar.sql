-- Payable titles; data_baixa set when fully paid.
CREATE SEQUENCE kolmo_fin.sq_titulo_pagar;

CREATE TABLE kolmo_fin.titulo_pagar (
  sequencial_titulo_pagar  numeric      NOT NULL DEFAULT nextval('kolmo_fin.sq_titulo_pagar'),
  codigo_empresa           numeric      NOT NULL,
  codigo_empresa_local     numeric      NOT NULL,
  codigo_fornecedor        numeric      NOT NULL,
  codigo_indice            numeric      NOT NULL DEFAULT 1,
  codigo_especie           varchar(5),
  numero_titulo            varchar(30)  NOT NULL,
  numero_titulo_banco      varchar(60),
  valor                    numeric      NOT NULL,
  data_emissao             timestamp(0) NOT NULL,
  data_vencimento          timestamp(0) NOT NULL,
  data_vencimento_original timestamp(0),
  data_baixa               timestamp(0),
  despesas                 numeric,
  multa                    numeric,
  juros                    numeric,
  mora_diaria              numeric,
  abatimento               numeric,
  desconto_diario          numeric,
  desconto                 numeric,
  tipo_desconto            varchar(1),
  data_desconto            timestamp(0),
  CONSTRAINT titulo_pagar_pk PRIMARY KEY (sequencial_titulo_pagar)
);

CREATE INDEX titulo_pagar_fornecedor_aberto ON kolmo_fin.titulo_pagar (codigo_fornecedor, codigo_empresa_local)
  WHERE data_baixa IS NULL;
