/*
 * Maps each sound to the file it plays from and picks a random praise sound. The applause sound is
 * the one whose file name differs from its enumerator's name.
 */
#include "foundation/sounds.h"

#include "foundation/services.h"

namespace quorvel {

std::string_view file_name_of(sound s) {
    switch (s) {
    case sound::pop:
        return "pop.wav";
    case sound::tada:
        return "tada.wav";
    case sound::shhh:
        return "shhh.wav";
    case sound::right:
        return "right.wav";
    case sound::drop2:
        return "drop2.wav";
    case sound::type:
        return "type.wav";
    case sound::cheer:
        return "cheer.wav";
    case sound::waytogo:
        return "waytogo.wav";
    case sound::excelnt:
        return "excelnt.wav";
    case sound::Musica:
        return "Musica.wav";
    case sound::m_error:
        return "m_error.wav";
    case sound::superb:
        return "superb.wav";
    case sound::whoosh:
        return "whoosh.wav";
    case sound::greatjob:
        return "greatjob.wav";
    case sound::laserppt:
        return "laserppt.wav";
    case sound::applause:
        return "5applaus.wav";
    case sound::cor_glis:
        return "cor_glis.wav";
    case sound::ds9sting:
        return "ds9sting.wav";
    case sound::drumroll:
        return "drumroll.wav";
    }
    // Only a value outside the enumerators reaches here, and it gets an empty file name.
    return "";
}

sound praise_sound(random_source& random) {
    static constexpr std::array praise = {sound::cor_glis, sound::right,   sound::greatjob,
                                          sound::waytogo,  sound::excelnt, sound::superb};
    // draw(6) gives 1 to 6, so subtracting one indexes the six praises; a uniform of 0.5 gives
    // int(3.0) + 1 = 4, index 3, waytogo.
    return praise[static_cast<std::size_t>(random.draw(6) - 1)];
}

} // namespace quorvel
