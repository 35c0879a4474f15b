-- Audit lines: who changed what, on which form.
CREATE TABLE kolmo.log_kolmo (
  usuario    varchar(30) NOT NULL,
  data       timestamp(0) NOT NULL,
  form       varchar(100),
  action     varchar(30),
  observacao varchar(4000)
);
CREATE INDEX log_kolmo_data ON kolmo.log_kolmo (data);
