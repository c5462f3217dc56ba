// Turns an English text on standard input into the pseudo-language on standard output: every letter accented,
// every line 40 % longer, the whole in brackets. A text left in English on a screen stands out at a glance,
// and one that no longer fits shows where a real translation, which runs up to that much longer, would be
// cut.
//
// What a program reads stays as it is: the numbered places %1 ... %9 and printf directives, a menu's & before
// its key letter, rich text's <tags> and &entities;.
#include <cmath>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// One accented look-alike for each ASCII letter, so the text stays readable to whoever checks a screen.
constexpr std::string_view lower[26] = {"á", "ƀ", "ć", "đ", "é", "ƒ", "ğ", "ĥ", "î", "ĵ", "ķ", "ļ", "ɱ",
                                        "ñ", "ô", "ƥ", "ʠ", "ŕ", "š", "ŧ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
constexpr std::string_view upper[26] = {"Á", "Ɓ", "Ć", "Đ", "É", "Ƒ", "Ğ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                        "Ñ", "Ô", "Ƥ", "Ɋ", "Ŕ", "Š", "Ŧ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
constexpr std::string_view padding = "·";

bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How long the part of `text` starting at `i` that a program reads runs, or 0 where a plain character stands.
std::size_t kept_run(std::string_view text, std::size_t i) {
    const char c = text[i];
    const std::size_t rest = text.size() - i;
    if (c == '%' && rest > 1) {
        std::size_t j = i + 1;
        while (j < text.size() &&
               std::string_view("0123456789.-+# lhLqjzt").find(text[j]) != std::string_view::npos)
            ++j;
        return j < text.size() ? j - i + 1 : j - i;
    }
    if (c == '<') {
        const auto end = text.find('>', i);
        if (end != std::string_view::npos) return end - i + 1;
    }
    if (c == '&' && rest > 1) {
        const auto end = text.find(';', i);
        const auto word = text.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
        if (!word.empty() && word.size() < 10 && word.find_first_of(" &") == std::string_view::npos)
            return end - i + 1;
        return 1; // a key letter's mark, or && for a plain ampersand: the letter after it is still accented
    }
    return 0;
}

std::string pseudo_line(std::string_view line) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (const auto run = kept_run(line, i)) {
            out += line.substr(i, run);
            // A directive stands for a number or a name on screen: count it as two characters.
            if (line[i] == '%') shown += 2;
            i += run;
            continue;
        }
        const char c = line[i];
        if (c >= 'a' && c <= 'z') {
            out += lower[c - 'a'];
        } else if (c >= 'A' && c <= 'Z') {
            out += upper[c - 'A'];
        } else {
            out += c;
            while (i + 1 < line.size() && is_continuation(line[i + 1]))
                out += line[++i];
        }
        ++shown;
        ++i;
    }
    const auto extra = static_cast<std::size_t>(std::ceil(0.4 * static_cast<double>(shown)));
    for (std::size_t k = 0; k < extra; ++k)
        out += padding;
    return out;
}

} // namespace

int main() {
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    if (text.empty()) return 0;
    std::string out = "[";
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        out += pseudo_line(std::string_view(text).substr(start, end - start));
        if (end == std::string::npos) break;
        out += '\n';
        start = end + 1;
    }
    // msgfilter hands a text over with no line end of its own; one that ends a line keeps it after the
    // bracket.
    if (out.back() == '\n') {
        out.pop_back();
        out += "]\n";
    } else {
        out += ']';
    }
    std::cout << out;
    return 0;
}
