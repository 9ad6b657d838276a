# Sourced by the X11 and Wayland test helpers: one bounded wait for a condition.

# Runs the command until it succeeds, for at most the given seconds; then
# fails, saying what never happened.
wait_for() { # seconds what command...
    local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000)) what=$2
    shift 2
    until "$@"; do
        if ((${EPOCHREALTIME/./} > deadline)); then
            echo "gave up waiting for $what"
            return 1
        fi
        sleep 0.05
    done
}
