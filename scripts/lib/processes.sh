# What runs inside the new machine of scripts/check-new-machine, whose root is $machine, and its end.

# The processes whose root is the new machine's.
processes_inside() {
    local link
    for link in /proc/[0-9]*/root; do
        if [[ $(readlink "$link" 2>/dev/null) == "$machine" ]]; then
            link=${link#/proc/}
            echo "${link%/root}"
        fi
    done
}

# Ends what still runs inside, such as a Wine server or a virtual display, given a few seconds to end itself.
end_processes() {
    local round pids pid names
    for round in 1 2 3 4 5 6 7 8; do
        pids=$(processes_inside)
        [[ -n $pids ]] || return 0
        if ((round == 4)); then
            names=$(for pid in $pids; do cat "/proc/$pid/comm"; done 2>/dev/null | xargs)
            echo "check-new-machine: ending what still runs inside: $names" >&2
        fi
        # shellcheck disable=SC2086
        if ((round >= 7)); then kill -KILL $pids; elif ((round >= 4)); then kill -TERM $pids; fi 2>/dev/null || true
        sleep 1
    done
    # A last look, for what the last kill ended.
    pids=$(processes_inside)
    [[ -n $pids ]] || return 0
    echo "check-new-machine: processes $(xargs <<<"$pids") still run in $machine." >&2
    return 1
}
