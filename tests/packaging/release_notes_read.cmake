# Reads CHANGELOG for PROJECT_VERSION as the configure step does.
include(${NOTES})
quorvel_read_release_notes(${CHANGELOG})
