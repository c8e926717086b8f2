# Reads a uic-generated header and prints it with each parentless page of a QStackedWidget member
# made under that stacked widget, and each parentless scroll-area contents made under the scroll
# area's viewport, where the container is made first. Everything else is printed as it came.
{
    line[NR] = $0
    if (match($0, /^    (QStackedWidget|QScrollArea) \*[A-Za-z_0-9]+;$/)) {
        split(substr($0, 5), parts, / \*/)
        type[substr(parts[2], 1, length(parts[2]) - 1)] = parts[1]
    } else if (match($0, /^ +[A-Za-z_0-9]+ = new [A-Za-z_0-9:]+\(/)) {
        name = $1
        if (!(name in madeAt))
            madeAt[name] = NR
        if ($0 ~ /= new QWidget\(\);$/)
            parentless[name] = NR
    } else if (match($0, /^ +[A-Za-z_0-9]+->(addWidget|setWidget)\([A-Za-z_0-9]+\);$/)) {
        split($1, call, /->|\(|\)/)
        container = call[1]
        child = call[3]
        if (!(child in parentless) || !(container in madeAt) || madeAt[container] > parentless[child])
            next
        if (call[2] == "addWidget" && type[container] == "QStackedWidget")
            parentOf[child] = container
        else if (call[2] == "setWidget" && type[container] == "QScrollArea")
            parentOf[child] = container "->viewport()"
    }
}
END {
    for (child in parentOf)
        sub(/new QWidget\(\);$/, "new QWidget(" parentOf[child] ");", line[parentless[child]])
    for (i = 1; i <= NR; ++i)
        print line[i]
}
