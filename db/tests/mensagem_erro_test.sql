-- User texts of raw error messages.
BEGIN;
SELECT plan(9);

SELECT is(kolmo.pkg_erro__mensagem_erro(E'23505: duplicate key value violates unique constraint "item_pkey"\nDETAIL: Key (id)=(1) already exists.\nCONSTRAINT: item_pkey\nTABLE: public.item'),
          'Já existe um registro com estes dados (item_pkey).', 'unique violation');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'23503: update or delete on table "a" violates foreign key constraint "b_fk" on table "b"\nCONSTRAINT: b_fk\nTABLE: public.b'),
          'Este registro não pode ser excluído nem alterado: outros registros dependem dele (public.b).', 'row still referenced');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'23503: insert or update on table "b" violates foreign key constraint "b_fk"\nCONSTRAINT: b_fk\nTABLE: public.b'),
          'O registro relacionado não existe (b_fk).', 'missing referenced row');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'23502: null value in column "descricao" of relation "material" violates not-null constraint\nTABLE: kolmo_mat.material\nCOLUMN: descricao'),
          'O campo DESCRICAO deve ser preenchido (kolmo_mat.material).', 'not null');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'23514: new row violates check constraint "preco_positivo"\nCONSTRAINT: preco_positivo'),
          'O valor informado não é aceito (preco_positivo).', 'check');
SELECT is(kolmo.pkg_erro__mensagem_erro('08006: server closed the connection unexpectedly'),
          'A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.', 'lost connection');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'P0001: Não é possível alterar os dados, a cotação está encerrada!\nDETAIL: COTACAO_ENCERRADA'),
          'Não é possível alterar os dados, a cotação está encerrada!', 'a refusal of our routines shows its own text');
SELECT is(kolmo.pkg_erro__mensagem_erro('42P01: relation "x" does not exist'),
          '42P01: relation "x" does not exist', 'anything else shows the raw text');
SELECT is(kolmo.pkg_erro__mensagem_erro('Sequence KOLMO_MAT.SQ_X não existe!'),
          'Sequence KOLMO_MAT.SQ_X não existe!', 'a message of the module itself passes unchanged');

SELECT * FROM finish();
ROLLBACK;
