#pragma once

#include <QString>

/// The program the "Calculator" link starts: the Calculator setting when it names one, else
/// the first of the desktop's usual calculators found on PATH; empty when there is none.
QString CalculatorProgram();
