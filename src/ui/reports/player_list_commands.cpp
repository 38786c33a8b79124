/*
 * Runs the player list commands through two helpers, one for the screen and one for the printer. A
 * command supplies a condition and a report function; the helper gets the session, tests the
 * condition on it and only then has the list built.
 */
#include "ui/reports/player_list_commands.h"

#include "reports/player_lists.h"
#include "rounds/conditions.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid_window.h"

namespace tornivo {

namespace {

using Condition = bool (*)(Session &);

// A list that is to stay open beside the shared window must pass its own id, as
// viewSanctionedMasterList() does.
void showList(Desk &desk, Condition mayList, Table (*list)(const ReportContext &),
              WindowId window = WindowId::PlayerList, QSize size = {467, 376})
{
    if (Session *session = desk.requireSession(); session && mayList(*session))
        showTable(desk, window, size, list(ReportContext::of(*session)));
}

void printList(Desk &desk, Condition mayList, Printout (*list)(const ReportContext &))
{
    // The job refers to the locals of this function, so desk.print() must have run it by the time
    // it returns.
    if (Session *session = desk.requireSession(); session && mayList(*session))
        desk.print([&] { return list(ReportContext::of(*session)); });
}

} // namespace

void viewMasterList(Desk &desk)
{
    showList(desk, requirePlayers, masterList);
}

void viewPlayersByName(Desk &desk)
{
    showList(desk, requirePlayers, playerListByName);
}

void viewPlayersByRating(Desk &desk)
{
    showList(desk, requirePlayers, playerListByRating);
}

void viewPreRegistrations(Desk &desk)
{
    showList(desk, mayListPreRegistrations, preRegistrationList);
}

void viewSanctionedMasterList(Desk &desk)
{
    showList(desk, mayListSanctionedPlayers, sanctionedMasterList, WindowId::SanctionedMasterList,
             {431, 375});
}

void printMasterList(Desk &desk)
{
    printList(desk, requirePlayers, masterListPrintout);
}

void printPlayersByName(Desk &desk)
{
    printList(desk, requirePlayers, playerListByNamePrintout);
}

void printPlayersByRating(Desk &desk)
{
    printList(desk, requirePlayers, playerListByRatingPrintout);
}

void printAwardedByes(Desk &desk)
{
    // There is no view command to match: on screen, the awarded byes are one of the choices in the
    // queries window.
    printList(desk, mayListAwardedByes, awardedByesPrintout);
}

void printPreRegistrations(Desk &desk)
{
    printList(desk, mayListPreRegistrations, preRegistrationListPrintout);
}

void printSanctionedMasterList(Desk &desk)
{
    printList(desk, mayListSanctionedPlayers, sanctionedMasterListPrintout);
}

} // namespace tornivo
