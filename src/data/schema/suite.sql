-- The accounting suite's own tables, reduced to the columns the cheque module
-- reads, and the cheque module's tables as the suite's installer creates them.
-- Only test and demo databases are built from this file: in production these
-- tables already exist and belong to the suite.
--
-- Run after CREATE DATABASE ... DEFAULT CHARACTER SET WIN1252, dialect 3,
-- before module.sql. Constraint names follow PK_<table> and FK_<table>_<ref>,
-- which the error reporting recognises.

-- Entities (municipal bodies) kept in one database.
CREATE TABLE TABEMPRESA (
    EMPRESA INTEGER NOT NULL,
    NOME    VARCHAR(60),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

-- The customer: one row with the municipality's data and settings.
CREATE TABLE CADCLI (
    CGC         VARCHAR(18) NOT NULL,
    CLNT1       VARCHAR(35),
    ENDERE      VARCHAR(30),
    CID         VARCHAR(30),
    MEXER       VARCHAR(4),
    EMPRESA     INTEGER,
    -- 'S' stamps program, version and time in every report footer.
    DATAHORAREL VARCHAR(1),
    -- The suite's maintenance lock: 'S' while someone holds the database.
    BLOQBANCO   VARCHAR(1),
    BLOQNOME    VARCHAR(40),
    BLOQMSG     VARCHAR(256),
    -- The cheque module's settings, one character each: CHEQUE_COPIA 'S' copy
    -- always, 'P' ask; CHEQUE_SALVA 'S' or 'P' records printed cheques;
    -- CHEQUE_DADOS 'S' makes account, agency and number mandatory.
    CHEQUE_COPIA VARCHAR(1),
    CHEQUE_SALVA VARCHAR(1),
    CHEQUE_DADOS VARCHAR(1),
    CONSTRAINT PK_CADCLI PRIMARY KEY (CGC)
);

-- The entity's logo for report headers; a single row, hence no key.
CREATE TABLE LOGO (
    LOGO   BLOB SUB_TYPE BINARY,
    MOSTRA VARCHAR(1)
);

-- Per-module switches of the customer, e.g. ('CHEQUE', 'BLOQUEAR', 'S').
CREATE TABLE CONFIG_KIVO (
    MODULO    VARCHAR(30) NOT NULL,
    PARAMETRO VARCHAR(30) NOT NULL,
    VALOR     VARCHAR(255),
    CONSTRAINT PK_CONFIG_KIVO PRIMARY KEY (MODULO, PARAMETRO)
);

-- Version of the suite's database scripts, shown in report footers.
CREATE TABLE VERSAO (
    NROSCRIPT INTEGER NOT NULL,
    CONSTRAINT PK_VERSAO PRIMARY KEY (NROSCRIPT)
);

-- Creditors (payees of commitments, orders and refunds).
CREATE TABLE DESFOR (
    CODIF INTEGER NOT NULL,
    NOME  VARCHAR(60),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- Revenue/expense link groups and their codes.
CREATE TABLE VINGRUPO (
    VINGRUPO VARCHAR(3) NOT NULL,
    NOME     VARCHAR(60),
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

CREATE TABLE VINCODIGO (
    VINGRUPO  VARCHAR(3) NOT NULL,
    VINCODIGO VARCHAR(3) NOT NULL,
    NOME      VARCHAR(60),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO),
    CONSTRAINT FK_VINCODIGO_VINGRUPO FOREIGN KEY (VINGRUPO) REFERENCES VINGRUPO (VINGRUPO)
);

-- Bank accounts. BANCO is not tied to BANCOS: accounts exist before their
-- bank is registered in the cheque module.
CREATE TABLE DESCON (
    CONTA         VARCHAR(12) NOT NULL,
    BANCO         VARCHAR(3),
    AGENCIA       VARCHAR(6),
    NOME_COMPLETO VARCHAR(150),
    CONTAC        VARCHAR(16),
    RECUR         VARCHAR(16),
    BALCO         VARCHAR(6),
    TIPO          VARCHAR(2),
    VINGRUPO      VARCHAR(3),
    VINCODIGO     VARCHAR(3),
    FONGRUPO      VARCHAR(3),
    FONCODIGO     VARCHAR(3),
    DEBIT         NUMERIC(15,2),
    CREDI         NUMERIC(15,2),
    SALDO         NUMERIC(15,2),
    SALDOINICIAL  NUMERIC(15,2),
    DTLAN         DATE,
    EMPRESA       INTEGER,
    -- Closing date; NULL while the account is open.
    DATA_ENCERRA  DATE,
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA),
    CONSTRAINT FK_DESCON_TABEMPRESA FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA),
    CONSTRAINT FK_DESCON_VINCODIGO FOREIGN KEY (VINGRUPO, VINCODIGO) REFERENCES VINCODIGO (VINGRUPO, VINCODIGO)
);

-- Budget lines of expenditure. EXTRA: 'S' extra-budgetary, 'N' budgetary;
-- extra-budgetary lines whose BALCO starts with 3211 are unpaid past years.
CREATE TABLE DESDIS (
    FICHA   INTEGER NOT NULL,
    CODLO   VARCHAR(6),
    CFPRO   VARCHAR(21),
    BALCO   VARCHAR(15),
    EXTRA   VARCHAR(1),
    EMPRESA INTEGER,
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA),
    CONSTRAINT FK_DESDIS_TABEMPRESA FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA)
);

-- Commitments of expenditure. NEMPG is the number users see; it may repeat
-- (several entities), PKEMP is the key. SUBEM counts the parcels.
CREATE TABLE DESPES (
    PKEMP INTEGER NOT NULL,
    NEMPG INTEGER,
    SUBEM INTEGER,
    TPEM  VARCHAR(3),
    PROC  VARCHAR(10),
    FICHA INTEGER,
    DATAE DATE,
    VADEM NUMERIC(15,2),
    VAPAG NUMERIC(15,2),
    CATEC VARCHAR(12),
    CODIF INTEGER,
    PRODU VARCHAR(1000),
    DESCO NUMERIC(15,2),
    ANULA NUMERIC(15,2),
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP),
    CONSTRAINT FK_DESPES_DESDIS FOREIGN KEY (FICHA) REFERENCES DESDIS (FICHA),
    CONSTRAINT FK_DESPES_DESFOR FOREIGN KEY (CODIF) REFERENCES DESFOR (CODIF)
);

-- Parcels of a commitment.
CREATE TABLE DESSUB (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    NUMLIQ  INTEGER,
    NUMSUBA INTEGER,
    ANULA   NUMERIC(15,2),
    VENCI   DATE,
    DATAE   DATE,
    VADEM   NUMERIC(15,2),
    DTPAG   DATE,
    VAPAG   NUMERIC(15,2),
    DESCO   NUMERIC(15,2),
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB),
    CONSTRAINT FK_DESSUB_DESPES FOREIGN KEY (PKEMP) REFERENCES DESPES (PKEMP)
);

-- Payment orders. ORDPG is the internal key, ORDPGSEQ the number users see.
-- VALOR is the net value; gross = VALOR + DESCO + ANULA.
CREATE TABLE ORDPAG (
    ORDPG    INTEGER NOT NULL,
    ORDPGSEQ INTEGER,
    DTPAG    DATE,
    CODIF    INTEGER,
    VALOR    NUMERIC(15,2),
    DESCO    NUMERIC(15,2),
    ANULA    NUMERIC(15,2),
    PRODU    VARCHAR(1000),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG),
    CONSTRAINT FK_ORDPAG_DESFOR FOREIGN KEY (CODIF) REFERENCES DESFOR (CODIF)
);

-- Commitments or parcels paid by a payment order. A commitment without
-- parcels appears with NUMSUB 0, so there is no key to DESSUB.
CREATE TABLE SUBORD (
    PKEMP  INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    ORDPG  INTEGER NOT NULL,
    COMP   VARCHAR(1),
    CONSTRAINT PK_SUBORD PRIMARY KEY (PKEMP, NUMSUB, ORDPG),
    CONSTRAINT FK_SUBORD_DESPES FOREIGN KEY (PKEMP) REFERENCES DESPES (PKEMP),
    CONSTRAINT FK_SUBORD_ORDPAG FOREIGN KEY (ORDPG) REFERENCES ORDPAG (ORDPG)
);

-- Cheque lines of a payment order. A line whose CHEQN is 'DESCON' is a
-- deduction and carries no cheque. The cheque module writes CHEQN and DTIMP.
CREATE TABLE CHEQORD (
    ORDPG   INTEGER NOT NULL,
    CHEQORD INTEGER NOT NULL,
    CONTA   VARCHAR(12) NOT NULL,
    CHEQN   VARCHAR(6),
    DTLAN   TIMESTAMP,
    VALOR   NUMERIC(15,2),
    COMP    VARCHAR(1),
    DTIMP   TIMESTAMP,
    CONSTRAINT PK_CHEQORD PRIMARY KEY (ORDPG, CHEQORD),
    CONSTRAINT FK_CHEQORD_ORDPAG FOREIGN KEY (ORDPG) REFERENCES ORDPAG (ORDPG),
    CONSTRAINT FK_CHEQORD_DESCON FOREIGN KEY (CONTA) REFERENCES DESCON (CONTA)
);

-- How a payment order's value is spread over commitments and parcels
-- (several rows may share one commitment and parcel).
CREATE TABLE RATEIO_PAGAMENTO (
    CODIGO INTEGER NOT NULL,
    ORDPG  INTEGER NOT NULL,
    NEMPG  INTEGER,
    NUMSUB INTEGER,
    VALOR  NUMERIC(15,2),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (CODIGO),
    CONSTRAINT FK_RATEIO_PAGAMENTO_ORDPAG FOREIGN KEY (ORDPG) REFERENCES ORDPAG (ORDPG)
);

-- Transfers between the entity's accounts. NOME is the transfer's history.
CREATE TABLE TRANSFERENCIA (
    NTRANSF      INTEGER NOT NULL,
    DTLAN        DATE,
    CONTAORIGEM  VARCHAR(12),
    CONTADESTINO VARCHAR(12),
    VALOR        NUMERIC(15,2),
    NOME         VARCHAR(200),
    TIPO         VARCHAR(2),
    PERCE        NUMERIC(7,2),
    CHEQN        VARCHAR(30),
    CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (NTRANSF),
    CONSTRAINT FK_TRANSFERENCIA_DESCON_ORIGEM FOREIGN KEY (CONTAORIGEM) REFERENCES DESCON (CONTA),
    CONSTRAINT FK_TRANSFERENCIA_DESCON_DEST FOREIGN KEY (CONTADESTINO) REFERENCES DESCON (CONTA)
);

-- Revenue lines. CODRE starting with '95' are deductions from revenue.
CREATE TABLE RECDIS (
    FICHA   INTEGER NOT NULL,
    EXTRA   VARCHAR(1),
    CODRE   VARCHAR(20),
    EMPRESA INTEGER,
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA),
    CONSTRAINT FK_RECDIS_TABEMPRESA FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA)
);

-- Revenue entries; a refund is an entry with a negative VAREC and a creditor.
CREATE TABLE RECEIT (
    NLANC  INTEGER NOT NULL,
    CONTA  VARCHAR(12),
    CHEQUE VARCHAR(30),
    DTLAN  DATE,
    VAREC  NUMERIC(15,2),
    FICHA  INTEGER,
    CODIF  INTEGER,
    HISTO  VARCHAR(500),
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC),
    CONSTRAINT FK_RECEIT_DESCON FOREIGN KEY (CONTA) REFERENCES DESCON (CONTA),
    CONSTRAINT FK_RECEIT_RECDIS FOREIGN KEY (FICHA) REFERENCES RECDIS (FICHA),
    CONSTRAINT FK_RECEIT_DESFOR FOREIGN KEY (CODIF) REFERENCES DESFOR (CODIF)
);

-- The cheque module's tables as the suite's own installer creates them, with
-- nothing of what the module's upgrade (module.sql) adds.

-- Banks whose cheques the entity prints.
CREATE TABLE BANCOS (
    BANCO    VARCHAR(3) NOT NULL,
    SIGLA    VARCHAR(14),
    NOME     VARCHAR(40),
    DTINIC   TIMESTAMP,
    CONVENIO INTEGER,
    CONSTRAINT PK_BANCOS PRIMARY KEY (BANCO)
);

-- Page layout of a bank's cheque, in millimetres from the top and left edges.
-- Pairs 1..7: amount, amount in words, payee, city, day, month, year.
-- NULL page values read as 69, 176 and 5. No key to BANCOS: enabling a new
-- bank stores its layout before the bank row itself is saved.
CREATE TABLE LAYOUT_CHEQUE (
    BANCO          VARCHAR(3) NOT NULL,
    NOME           VARCHAR(30),
    TOP1           DOUBLE PRECISION,
    LEFT1          DOUBLE PRECISION,
    TOP2           DOUBLE PRECISION,
    LEFT2          DOUBLE PRECISION,
    TOP3           DOUBLE PRECISION,
    LEFT3          DOUBLE PRECISION,
    TOP4           DOUBLE PRECISION,
    LEFT4          DOUBLE PRECISION,
    TOP5           DOUBLE PRECISION,
    LEFT5          DOUBLE PRECISION,
    TOP6           DOUBLE PRECISION,
    LEFT6          DOUBLE PRECISION,
    TOP7           DOUBLE PRECISION,
    LEFT7          DOUBLE PRECISION,
    PAGEH          DOUBLE PRECISION,
    PAGEW          DOUBLE PRECISION,
    ESPACAOEXTENSO DOUBLE PRECISION,
    CONSTRAINT PK_LAYOUT_CHEQUE PRIMARY KEY (BANCO)
);

-- Matrix-printer layout of a bank's cheque: print area in lines and columns,
-- LPP 'Seis' or 'Oito' lines per inch, then (line, column) of each item:
-- A is the line, B the column, both counted from 1.
CREATE TABLE CHEQUE_PERSONALIZADO (
    BANCO   VARCHAR(3) NOT NULL,
    QTDL    INTEGER,
    QTDC    INTEGER,
    LPP     VARCHAR(15),
    VLA     INTEGER,
    VLB     INTEGER,
    VL1A    INTEGER,
    VL1B    INTEGER,
    VL2A    INTEGER,
    VL2B    INTEGER,
    FAVORA  INTEGER,
    FAVORB  INTEGER,
    CIDADEA INTEGER,
    CIDADEB INTEGER,
    DIAA    INTEGER,
    DIAB    INTEGER,
    MESA    INTEGER,
    MESB    INTEGER,
    ANOA    INTEGER,
    ANOB    INTEGER,
    DATAA   INTEGER,
    DATAB   INTEGER,
    CONSTRAINT PK_CHEQUE_PERSONALIZADO PRIMARY KEY (BANCO),
    CONSTRAINT FK_CHEQUE_PERSONALIZADO_BANCOS FOREIGN KEY (BANCO) REFERENCES BANCOS (BANCO)
);

-- Register of printed cheques. NUMERO comes from GEN_CHEQUES, taken by the
-- program when it saves the row (no trigger), so it knows the number it sent.
-- Its search indexes and the key table that serialises stations come with the
-- module's upgrade (module.sql).
-- EXCLUIDO is NULL for a live row and 'S' once deleted on the register screen.
-- REF_TIPO 'E' commitment, 'O' payment order, 'T' transfer, 'R' revenue refund.
CREATE SEQUENCE GEN_CHEQUES;

CREATE TABLE CHEQUE_CONTROLE (
    NUMERO         INTEGER NOT NULL,
    BANCO          VARCHAR(10),
    AGENCIA        VARCHAR(30),
    CONTA          VARCHAR(30),
    CHEQUE         VARCHAR(30),
    VALOR          DOUBLE PRECISION,
    FAVORECIDO     VARCHAR(80),
    EMPRESA        INTEGER,
    IMPRESSORA     VARCHAR(30),
    DATA           DATE,
    FAVORECIDOORIG VARCHAR(80),
    CONTA_COMPLETA VARCHAR(60),
    EXTENSO_LINHA1 VARCHAR(250),
    EXTENSO_LINHA2 VARCHAR(250),
    CIDADE         VARCHAR(120),
    DIA            VARCHAR(2),
    MES            VARCHAR(30),
    ANO            VARCHAR(4),
    HISTORICO      BLOB SUB_TYPE TEXT,
    REFERENCIA     VARCHAR(60),
    CFPRO          VARCHAR(30),
    CATEC          VARCHAR(30),
    CODLO          VARCHAR(30),
    REF_TIPO       VARCHAR(1),
    REF_CHAVE1     VARCHAR(30),
    REF_CHAVE2     VARCHAR(30),
    EXCLUIDO       VARCHAR(1),
    CONSTRAINT PK_CHEQUE_CONTROLE PRIMARY KEY (NUMERO)
);

-- Stored report templates. A report is identified by (FORMULARIO, COMPONENTE);
-- PASTA is always 0 here. MODIFICADO is a date and time as a day count from
-- 30/12/1899 with the time as the fraction, the suite's format for this table.
-- PADRAO 'S' marks the default template of its report; CHAVE_KORVANE set marks
-- a template supplied with the suite, which may only be copied. New rows are
-- numbered by the module's upgrade (module.sql).
CREATE TABLE RB_RELATORIOS (
    PASTA         INTEGER NOT NULL,
    CODIGO        INTEGER NOT NULL,
    NOME          VARCHAR(60) NOT NULL,
    TAMANHO       INTEGER,
    TIPO          INTEGER NOT NULL,
    MODIFICADO    DOUBLE PRECISION,
    EXCLUIDO      DOUBLE PRECISION,
    LAYOUT        BLOB SUB_TYPE BINARY,
    FORMULARIO    VARCHAR(100),
    PADRAO        VARCHAR(1),
    COMPONENTE    VARCHAR(100),
    CHAVE_KORVANE INTEGER,
    CONSTRAINT PK_RB_RELATORIOS PRIMARY KEY (PASTA, CODIGO)
);

COMMIT;
