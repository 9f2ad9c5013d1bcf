#pragma once

namespace bc::testsupport {

// The battle's own tables from the sample content, with the mode rows
// changed where two clients meeting by quick match need it: the room is
// created after one empty search, and the creator's countdown waits long
// enough for the second client to arrive.
void UseBattleTablesForQuickMatch();

}  // namespace bc::testsupport
