select /* PRG #7408 */ nextval(cast(:sequencia as regclass)) id
