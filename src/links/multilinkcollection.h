#pragma once

/// Which links can be clicked while a Multi Link is collected: those whose pages can be framed
/// (the research groups and a few single links) and the custom slots that open a plain address
/// in a tab. Dialogs, commands, the broker slots, Query Portfolio and the company-site link
/// cannot.
namespace MultiLinkCollection {

/// Whether the label of `index` is enabled during a collection; false for an index without one.
bool linkEnabled(int index);

} // namespace MultiLinkCollection
