# bash completion for plochar-cli: its options and commands, then one vertex file (draw: its picture
# options, the vertex file and a .png or .svg file).
_plochar_cli()
{
    local cur prev words cword
    _init_completion || return

    local i command_at=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            check | order | convex | area | perimeter | simple | draw)
                command_at=$i
                break
                ;;
            --help | --version) return ;;
        esac
    done
    if ((command_at)); then
        if [[ ${words[command_at]} == draw ]]; then
            [[ $prev == --scale ]] && return
            local files=0
            for ((i = command_at + 1; i < cword; i++)); do
                case ${words[i]} in
                    --scale) ((i++)) ;;
                    --axes | --fan | --no-backup) ;;
                    *) ((files++)) ;;
                esac
            done
            if ((files == 0)) && [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--scale --axes --fan --no-backup" -- "$cur"))
            elif ((files == 0)); then
                _filedir
            elif ((files == 1)); then
                _filedir '@(png|svg)'
            fi
            return
        fi
        # One file after the command ("-" reads standard input).
        ((cword == command_at + 1)) && _filedir
        return
    fi
    local choices="--locale --as-entered check order convex area perimeter simple draw"
    ((cword == 1)) && choices+=" --help --version"
    COMPREPLY=($(compgen -W "$choices" -- "$cur"))
} &&
    complete -F _plochar_cli plochar-cli
