-- Settings of the purchase-request screens (columns of the configuration row; this file loads
-- after config_kolmo.sql):
--   utiliza_lead_time = 1        a new request's expected delivery is its date plus the material's
--                                lead time and cannot be typed;
--   utiliza_replicacao_dados = 1 the company of a request can be changed at any time (data
--                                replicated between companies), not only while it is new.
ALTER TABLE kolmo.config_kolmo
  ADD COLUMN utiliza_lead_time        numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_lead_time IN (0, 1)),
  ADD COLUMN utiliza_replicacao_dados numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_replicacao_dados IN (0, 1));
