# The changelog reader: run with `cmake -DNOTES=<release_notes.cmake> -DWORK=<folder> -P` on small changelogs.
include(${NOTES})

function(write_changelog name)
    file(WRITE ${WORK}/${name} ${ARGN})
endfunction()

function(expect what got want)
    if(NOT got STREQUAL want)
        message(SEND_ERROR "${what}:\n  got  [${got}]\n  want [${want}]")
    endif()
endfunction()

# Two releases, newest first; an item running over two lines and holding characters XML must escape.
write_changelog(two
"quorvel (3.1) unstable; urgency=medium

  * Faster <hint> & clearer
    score report.
  * Warm-ups.

 -- Maker <m@example.org>  Thu, 29 Feb 2024 00:00:00 +0000

quorvel (3.0) unstable; urgency=medium

  * First.

 -- Maker <m@example.org>  Mon, 1 Jan 2024 00:00:00 +0000
")
set(PROJECT_VERSION 3.1)
quorvel_read_release_notes(${WORK}/two)
expect("two releases" "${QUORVEL_RELEASES_XML}"
"    <release version=\"3.1\" date=\"2024-02-29\">
      <description translate=\"no\">
        <ul>
          <li>Faster &lt;hint&gt; &amp; clearer score report.</li>
          <li>Warm-ups.</li>
        </ul>
      </description>
    </release>
    <release version=\"3.0\" date=\"2024-01-01\">
      <description translate=\"no\">
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
")

# The manual page's date is the newest release's midnight UTC, across leap days and the turn of a year.
foreach(row IN ITEMS "Mon, 1 Jan 2024|1704067200" "Thu, 29 Feb 2024|1709164800" "Fri, 1 Mar 2024|1709251200"
        "Fri, 31 Dec 1999|946598400" "Mon, 1 Mar 2100|4107542400")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 date)
    list(GET row 1 epoch)
    write_changelog(dated
        "quorvel (3.1) unstable; urgency=medium\n\n  * X.\n\n -- M <m@example.org>  ${date} 00:00:00 +0000\n")
    quorvel_read_release_notes(${WORK}/dated)
    expect("epoch of ${date}" "${QUORVEL_RELEASE_EPOCH}" "${epoch}")
endforeach()
