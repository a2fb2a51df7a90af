#pragma once

// The commands whose state a browser control reports whenever it may have
// changed: whether going forward or back is possible now.
enum TCommandState { CSC_NAVIGATEFORWARD = 1, CSC_NAVIGATEBACK = 2 };
