-- Commitments configured for a material group, with an optional default cost object.
CREATE TABLE kolmo_mat.grupo_objeto_empenho (
  codigo_familia      numeric NOT NULL,
  codigo_grupo        numeric NOT NULL,
  codigo_empenho      numeric NOT NULL,
  codigo_objeto_custo numeric,
  CONSTRAINT grupo_objeto_empenho_pk PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);
