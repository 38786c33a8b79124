/*
 * Builds the seeding file: a line with the method, then one line for each place with seed, player
 * number and name.
 */
#include "store/seeding_file.h"

#include "store/record_writer.h"

namespace tornivo {

QString seedingMethod(const PlayoffSeeding &seeding, const Texts &texts)
{
    return seeding.swapped ? texts[Msg::SeededByOrganizers] : "By standings";
}

QByteArray seedingBytes(const PlayoffSeeding &seeding, const Tournament &tournament, const Texts &texts)
{
    RecordWriter writer;
    writer.record(seedingMethod(seeding, texts));
    for (const auto &[seed, player] : seeding.places) {
        const QString &name = tournament.player(player).name;
        // A swapped seeding has its two numbers written as numbers, any other as texts, which the
        // writer quotes.
        if (seeding.swapped)
            writer.record(seed, player, name);
        else
            writer.record(QString::number(seed), QString::number(player), name);
    }
    return writer.bytes();
}

} // namespace tornivo
