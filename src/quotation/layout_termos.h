#pragma once

#include <array>

// The rows of a supplier's terms, shared by the labels of the map's left column and every
// supplier column so that they stay level: height of each row in pixels.
namespace layout_termos {

enum Linha {
    LocalEntrega, PrazoEntrega, Validade, PrazoPagamento, Moeda, FretePorConta, ValorFrete, Observacoes,
    Desconto, Acrescimo, Total, Anexo, FormatoEnvio, Linhas
};

inline constexpr std::array<int, Linhas> kAltura{24, 24, 24, 24, 24, 24, 24, 44, 24, 24, 24, 24, 24};

// The terms panel holds the rows up to the attachment; the buttons panel starts with the send
// type ("Formato Envio").
inline constexpr int alturaTermos()
{
    int altura = 0;
    for (int linha = 0; linha <= Anexo; ++linha)
        altura += kAltura[linha];
    return altura;
}
inline constexpr int kAlturaBotoes = 85;
inline constexpr int kAlturaRodape = alturaTermos() + kAlturaBotoes;  // under the grids

inline constexpr int kAlturaGrade = 19;  // rows of every grid of the map

}  // namespace layout_termos
