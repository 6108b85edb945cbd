# bash completion for plochar-cli: its options and commands, then one vertex file.
_plochar_cli()
{
    local cur prev words cword
    _init_completion || return

    local i command_at=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            check | order | convex | area | perimeter)
                command_at=$i
                break
                ;;
            --help | --version) return ;;
        esac
    done
    if ((command_at)); then
        # One file after the command ("-" reads standard input).
        ((cword == command_at + 1)) && _filedir
        return
    fi
    local choices="--locale --as-entered check order convex area perimeter"
    ((cword == 1)) && choices+=" --help --version"
    COMPREPLY=($(compgen -W "$choices" -- "$cur"))
} &&
    complete -F _plochar_cli plochar-cli
