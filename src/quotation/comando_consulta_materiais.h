#pragma once

#include <QStringList>

// The quotation map's material statement for N participants: one row per material of the
// process with, side by side, the fields of each participant k = 1..N (the participant with
// ordem = k), the ideal value and the last purchase. Parameters: ano_processo, numero_processo
// and, when N > 0, data_base (the process opening date) and converter ('N' one currency, 'S'
// several).
QStringList ComandoConsultaMateriais(int totalFornecedores);
