// The neighbour relation of the letter board.
#include "core/board.h"

#include <cstdlib>

// Compares rows and columns, so cells 4 and 5, on different rows, are no neighbours; neighbours()
// tests the whole board, giving 1, 5, 6 for 0.
bool Board::isNeighbour(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= Cells || b >= Cells)
        return false;
    return std::abs(row(a) - row(b)) <= 1 && std::abs(column(a) - column(b)) <= 1;
}

QList<int> Board::neighbours(int cell)
{
    QList<int> result;
    for (int other = 0; other < Cells; ++other)
        if (isNeighbour(cell, other))
            result << other;
    return result;
}
