-- Two users storing the same new address of an entity: the second waits here until the first
-- committed, and then finds the address stored.
SELECT id_entidade
  FROM kolmo_ven.entidade
 WHERE id_entidade = CAST(:id_entidade AS numeric)
   FOR UPDATE
