#pragma once

#include <array>
#include <string_view>

namespace quorvel {

class random_source;

// The nineteen sounds, looked up by the bare file names below.
enum class sound {
    pop,
    tada,
    shhh,
    right,
    drop2,
    type,
    cheer,
    waytogo,
    excelnt,
    Musica,
    m_error,
    superb,
    whoosh,
    greatjob,
    laserppt,
    applause, // 5applaus.wav
    cor_glis,
    ds9sting,
    drumroll,
};

inline constexpr std::array all_sounds = {
    sound::pop,      sound::tada,     sound::shhh,     sound::right,    sound::drop2,
    sound::type,     sound::cheer,    sound::waytogo,  sound::excelnt,  sound::Musica,
    sound::m_error,  sound::superb,   sound::whoosh,   sound::greatjob, sound::laserppt,
    sound::applause, sound::cor_glis, sound::ds9sting, sound::drumroll,
};

std::string_view file_name_of(sound s);

// One of the six praise sounds, chosen with one draw of six.
sound praise_sound(random_source& random);

} // namespace quorvel
