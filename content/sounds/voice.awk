# Sings one call, as text samples for sox: the harmonics of a gliding pitch, shaped by two gliding resonances.

# The curve's value at `progress` (0 to 1), eased between its evenly spaced points.
function along(points, count, progress,    position, first, blend) {
    if (count == 1)
        return points[1]
    position = progress * (count - 1)
    first = int(position) + 1
    blend = (1 - cos(PI * (position - int(position)))) / 2
    return points[first] + (points[first + 1] - points[first]) * blend
}

function resonance(hertz, centre, width) {
    return 1 / (1 + ((hertz - centre) / width) ^ 2)
}

BEGIN {
    PI = atan2(0, -1)
    HARMONICS = 10
    VIBRATO_HERTZ = 6.5
    VIBRATO_DEPTH = 0.012
    ATTACK = 0.12  # of the call's length
    RELEASE = 0.45

    pitchCount = split(pitch, pitches, ",")
    mouthCount = split(mouth, mouths, ",")
    tongueCount = split(tongue, tongues, ",")
    print "; Sample Rate", rate
    print "; Channels 1"

    for (frame = 0; frame < seconds * rate; frame++) {
        progress = frame / (seconds * rate)
        hertz = along(pitches, pitchCount, progress) * (1 + VIBRATO_DEPTH * sin(2 * PI * VIBRATO_HERTZ * frame / rate))
        low = along(mouths, mouthCount, progress)
        high = along(tongues, tongueCount, progress)
        phase += 2 * PI * hertz / rate

        sample = 0
        for (n = 1; n <= HARMONICS; n++)
            sample += sin(n * phase) * (resonance(n * hertz, low, 170) + 0.7 * resonance(n * hertz, high, 260)) / sqrt(n)

        if (progress < ATTACK)
            sample *= sin(PI / 2 * progress / ATTACK) ^ 2
        if (progress > 1 - RELEASE)
            sample *= sin(PI / 2 * (1 - progress) / RELEASE) ^ 2
        printf "%.6f %.7f\n", frame / rate, sample / 4
    }
}
