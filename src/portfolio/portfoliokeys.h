#pragma once

#include "base/settingkey.h"

/// The portfolio keys of section "Settings": the ten portfolios, the stock list's look and the
/// files it reads and writes.
namespace Setting {

/// The current portfolio, 1..10.
NumberKey TickerList();
/// The fewest list rows the window's layout keeps.
NumberKey MinPortSize();
FlagKey PortLabels();
TextKey PortName(int portfolio);
TextKey Stocks(int portfolio);
NumberKey FontSize();
FlagKey FontBold();
/// 1 stamps new tickers with a dated note; any other number does not.
NumberKey TickDate();
/// The folder the last portfolio file was imported from or exported to.
TextKey PortFileFolder();

/// Every one of them, each portfolio 1..10 of the slotted ones.
QList<SettingKey> portfolioKeys();

} // namespace Setting
