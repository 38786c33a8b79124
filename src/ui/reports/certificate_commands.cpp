/*
 * Prints certificates one player at a time. The loop ends when no player is given or no more are
 * wanted; a player who may not hold one is skipped, but the question about more still follows.
 */
#include "ui/reports/certificate_commands.h"

#include "reports/certificate.h"
#include "ui/kit/desk.h"

namespace tornivo {

namespace {

// Gives nothing if the player has no performance to certify, so no printout is built.
std::optional<Printout> certificateOf(Session &session, int player)
{
    const std::optional<Performance> performance = performanceOf(session, player);
    if (!performance)
        return std::nullopt;
    return certificatePrintout(ReportContext::of(session), *performance);
}

} // namespace

void printCertificates(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !mayPrintCertificates(*session))
        return;
    const Texts &texts = desk.texts();
    while (const std::optional<int> player = askForCertificateHolder(*session)) {
        if (mayHoldCertificate(*session, *player))
            desk.print([&] { return certificateOf(*session, *player); });
        if (!desk.dialogs().askYesNo(texts[Msg::MoreCertificates], texts[Msg::CertificatesTitle]))
            return;
    }
}

} // namespace tornivo
