#pragma once

class QTableView;

namespace kivo {

// The look of the bank grids: read-only, whole rows selected, black text on rows painted
// alternately (odd records RGB(239,239,230), even ones RGB(247,247,239)), the selected
// row RGB(247,222,156).
void styleRegisterGrid(QTableView *grid);

} // namespace kivo
