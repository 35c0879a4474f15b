SELECT /*PRG# 7156*/ round(CAST(:valor_bruto AS numeric), 2) + round(CAST(:acrescimo1 AS numeric), 2)
       + round(CAST(:acrescimo2 AS numeric), 2) - round(CAST(:desconto1 AS numeric), 2)
       - round(CAST(:desconto2 AS numeric), 2) AS valor_liquido FROM dual
